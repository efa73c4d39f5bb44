#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"

// State that a module keeps for one launch of the game; see `World::system`.
class System {
public:
    virtual ~System() = default;
    virtual void after_step() {}
};

// How the widgets take part in a step.
class WidgetLayer {
public:
    // Whether a widget that takes touches lies under that screen point, shielding the colliders behind it.
    virtual bool shields(Vec2 point) const = 0;
    // Turns this step's pointer into widget events.
    virtual void handle_pointer() = 0;

protected:
    ~WidgetLayer() = default;
};

// One launch of the game. There is one at a time, and `world()` finds it. Components rarely need it: the free
// functions of clock.h, scenes.h, application.h and random.h stand in front of it.
class World {
public:
    explicit World(glm::ivec2 device_screen = {1920, 1080}, std::uint64_t seed = 1);
    ~World();

    // For the host
    void add_scene(std::string name, SceneBuilder builder);  // build indexes count from 0 in this order
    void launch();                                           // opens the scene at build index 0
    void step();
    void set_app_paused(bool paused);
    bool quit_requested = false;
    std::function<void(std::string_view kind, std::string_view name)> on_trace;

    // For the engine's modules
    Clock clock;
    Display display;
    Random random;
    WidgetLayer* widgets = nullptr;

    // The launch's one T, made on first use. Systems outlive every object.
    template <class T>
    T& system() {
        static const size_t slot = next_system_slot();
        if (slot >= systems_.size()) systems_.resize(slot + 1);
        if (!systems_[slot]) {
            auto made = std::make_unique<T>();
            systems_[slot] = std::move(made);
        }
        return static_cast<T&>(*systems_[slot]);
    }

    struct SceneEntry {
        std::string name;
        SceneBuilder build;
    };
    struct SceneChange {
        enum class Kind { Single, Additive, Unload } kind;
        std::string name;
        int steps_to_wait = 0;
    };
    const std::vector<SceneEntry>& catalogue() const { return catalogue_; }
    void request(SceneChange change);
    // The root of the objects kept across loads, then that of the active scene, then those of the additive ones.
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    Object& kept_root() const { return *roots_[0]; }
    Object& active_root() const { return *roots_[1]; }
    // Runs `build`, then wakes the components that it added. Those added any other way wake as the next step begins.
    void build_and_wake(const std::function<void()>& build);
    void wake() { wake_from(0); }

private:
    friend class Component;
    friend class Object;

    static size_t next_system_slot();
    void await_wiring(Component& component) { unwired_.push_back(component); }
    void await_start(Component& component) { unstarted_.push_back(component); }
    void doom(Component& component) { doomed_components_.push_back(component); }
    void doom(Object& object) { doomed_objects_.push_back(object); }

    void wake_from(size_t first);
    void run_starts();
    void run_each(std::vector<Ref<Component>>& list, void (Component::*callback)());
    void run_destructions();
    void retire(Component& component);
    void retire(Object& object);
    void run_scene_changes();
    void open(const std::string& name);
    void close(size_t root_index);

    std::vector<std::unique_ptr<System>> systems_;
    std::vector<SceneEntry> catalogue_;
    std::vector<SceneChange> scene_changes_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Ref<Component>> unwired_, unstarted_, updating_, animating_, settling_, doomed_components_;
    std::vector<Ref<Object>> doomed_objects_;
};

World& world();
bool has_world();
