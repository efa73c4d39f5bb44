/*
 * Draws the living particles either as copies of a mesh or as flat pictures turned to the camera,
 * by whether the recipe has a mesh. Both ways take `size_of` and `color_of`, which multiply a
 * particle's own values by the recipe's curves over its life.
 */
#include "engine/render/particle_system.h"
#include "engine/render/soft_dot.h"
#include "engine/render/view_builder.h"

namespace {

template <class Value>
Value sample(const std::vector<Value>& keys, const ParticleSystem::Particle& particle) {
    // An empty curve leaves the value it multiplies as it is.
    if (keys.empty()) return Value(1);
    // The keys lie evenly over the life. With three keys and three quarters of the life gone, the
    // place is 1.5, half way between the second and the third.
    const float place = particle.age / particle.life * (keys.size() - 1);
    const std::size_t key = std::min<std::size_t>(place, keys.size() - 1);
    // At the last key there is no next one, so it is mixed with itself.
    return glm::mix(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - key);
}

}  // namespace

float ParticleSystem::size_of(const Particle& particle) const {
    return particle.size * sample(recipe.size_over_life, particle);
}

Color ParticleSystem::color_of(const Particle& particle) const {
    return particle.color * sample(recipe.color_over_life, particle) *
           Color(1, 1, 1, sample(recipe.alpha_over_life, particle));
}

void ParticleSystem::submit(ViewBuilder& view) {
    if (!particles_.empty()) recipe.mesh ? submit_meshes(view) : submit_pictures(view);
}

void ParticleSystem::submit_meshes(ViewBuilder& view) {
    // Blended, so that they can fade; at full alpha they are drawn as solids.
    static const MaterialPtr material = make_material({.blend = Blend::Alpha});
    const Bounds bounds = Bounds::of(*recipe.mesh);
    for (const Particle& particle : particles_) {
        // The three axes turn at different rates, so the mesh tumbles instead of spinning flat: an
        // angle of 10 becomes 7, 19 and 10.
        const Pose pose{particle.position, particle.angle * Vec3(0.7f, 1.9f, 1), Vec3(size_of(particle))};
        view.add_mesh(recipe.mesh, bounds, {&material, 1}, pose.matrix(), color_of(particle), {order, on_top});
    }
}

void ParticleSystem::submit_pictures(ViewBuilder& view) {
    picture_material_.texture = recipe.texture ? recipe.texture : soft_dot();
    picture_material_.blend = recipe.additive ? Blend::Additive : Blend::Alpha;
    Bounds bounds;
    for (const Particle& particle : particles_) bounds.include(particle.position, size_of(particle));
    if (!view.begin_quads(picture_material_, bounds, {order, on_top})) return;

    const Vec3 camera_right = view.camera_right(), camera_up = view.camera_up();
    const float aspect = picture_material_.texture->size().y / picture_material_.texture->size().x;
    for (const Particle& particle : particles_) {
        // Only the motion across the picture counts; flying straight at the camera leaves no
        // trail.
        const Vec2 trail =
            Vec2(glm::dot(particle.velocity, camera_right), glm::dot(particle.velocity, camera_up)) * recipe.stretch;
        const float trail_length = glm::length(trail);
        const float angle = glm::radians(particle.angle);
        // The picture's up direction, in terms of the camera's right and up. A trail overrides the
        // particle's angle; without one, angle 0 gives (0, 1) and 90 gives (-1, 0), a turn
        // anticlockwise.
        const Vec2 upright = trail_length > 0 ? trail / trail_length : Vec2(-std::sin(angle), std::cos(angle));
        const float half = size_of(particle) / 2;
        const Vec3 x = (camera_right * upright.y - camera_up * upright.x) * half;
        // Half the trail goes on either end, so the picture stays centred on the particle. Size
        // 0.2, a square texture and a trail of 0.6 give 0.1 + 0.3, which is 0.8 from end to end.
        const Vec3 y = (camera_right * upright.x + camera_up * upright.y) * (half * aspect + trail_length / 2);
        const Vec3 at = particle.position;
        view.add_quad({at - x - y, at + x - y, at + x + y, at - x + y}, color_of(particle));
    }
}
