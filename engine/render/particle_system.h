#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/render/renderer.h"

// Each particle draws its own value between the two.
struct Between {
    Between(float both) : low(both), high(both) {}
    Between(float least, float most) : low(least), high(most) {}

    float low;
    float high;
};

// What a particle system gives off. Lengths are in units of `scale`, so one recipe suits kitchens of any size; the
// object's own scale counts for nothing.
struct ParticleRecipe {
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 0;
    };

    float scale = 1;

    // When
    bool plays_when_shown = true;
    bool loops = true;
    float duration = 1;  // of one cycle
    float rate = 0;      // particles a second while playing
    std::vector<Burst> bursts;
    int cap = 600;  // alive at once

    // How they move
    Between life = 1;
    Vec3 area{0};             // they start inside an ellipsoid of these radii, which turns with the object
    Vec3 direction{0, 1, 0};  // turns with the object, unless `aims_in_world`
    bool aims_in_world = false;
    float spread = 0;  // degrees off the direction: 180 is every way
    Between speed = 0;
    float gravity = 0;                 // downwards; below 0 they rise
    float drag = 0;                    // how quickly they lose speed, per second
    std::optional<float> kill_height;  // a world height: they end on falling to it
    bool settles = false;              // they lie at the kill height for the rest of their life instead
    bool follows_object = false;       // those already out move along with the object

    // How they look
    TexturePtr texture;  // a soft dot if left out
    bool additive = false;
    MeshPtr mesh;               // lit, tumbling copies of a small mesh about one unit across, in place of pictures
    Between size = 0.1f;        // across
    Between angle = 0;          // degrees at birth
    Between spin = 0;           // degrees a second
    float stretch = 0;          // above 0 a picture points along its motion, longer by this many seconds of it
    std::vector<Color> colors;  // each particle takes one; white if there are none
    // Evenly spaced over a particle's life. They multiply its size, colour and alpha.
    std::vector<float> size_over_life;
    std::vector<Color> color_over_life;
    std::vector<float> alpha_over_life;
};

// Particles run on game time and on a random stream of their own, so they never change the play. Hiding the object
// removes them at once; `stop` lets those in the air finish.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float life;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleRecipe initial) : recipe(std::move(initial)) {}

    ParticleRecipe recipe;
    bool emission = true;  // off, a playing system gives off nothing

    // Starts a cycle, unless one is running.
    void play();
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    // Gives off that many now, playing or not. Calls that would keep hitting the cap are thinned to an even flow.
    void emit(int count);
    bool is_playing() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void submit(ViewBuilder& view) override;

private:
    void on_created() override;
    void on_enabled() override;
    void on_disabled() override;
    void on_settled() override;

    void move_particles(float elapsed);
    void run_cycle(float elapsed);
    void spawn(int count);
    float size_of(const Particle& particle) const;
    Color color_of(const Particle& particle) const;
    void submit_meshes(ViewBuilder& view);
    void submit_pictures(ViewBuilder& view);

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    float cycle_time_ = 0;
    float owed_ = 0;   // the fraction of a particle that the rate has yet to give off
    float spent_ = 0;  // what `emit` has given off lately
    Vec3 last_position_{0};
    Material picture_material_{.shading = Shading::Unlit, .double_sided = true};
};
