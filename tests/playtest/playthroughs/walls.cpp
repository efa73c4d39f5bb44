#include "tests/playtest/playthroughs/walls.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "tests/playtest/target.h"

namespace {

// How near the eye comes to anything of the object's or its children's that is drawn, and to what.
struct Nearest {
    float gap = std::numeric_limits<float>::max();
    std::string what;
};

void measure(Object& object, Vec3 eye, Nearest& nearest) {
    if (!object.is_active()) return;
    const auto note = [&](float gap) {
        if (gap < nearest.gap) nearest = {gap, object.name};
    };
    for (const auto& component : object.components()) {
        if (!component->is_enabled()) continue;
        if (auto* shape = dynamic_cast<MeshRenderer*>(component.get()); shape && shape->mesh) {
            // The box first: a long garland's box is mostly air, so near it the corners tell.
            const Bounds box = shape->world_bounds();
            if (box.empty() || glm::length(glm::max(box.min - eye, glm::max(eye - box.max, Vec3(0)))) >= 1) continue;
            for (const Vertex& corner : shape->mesh->vertices)
                note(glm::distance(object.to_world(corner.position), eye));
        } else if (auto* sparks = dynamic_cast<ParticleSystem*>(component.get())) {
            for (const ParticleSystem::Particle& spark : sparks->particles()) note(glm::distance(spark.position, eye));
        }
    }
    for (const auto& child : object.children()) measure(*child, eye, nearest);
}

}  // namespace

ClearOfWall::ClearOfWall(Device& device, std::string wall, float face)
    : device_(device), wall_(std::move(wall)), face_(face) {}

void ClearOfWall::check() {
    const Object* wall = Target(wall_).find();
    if (!wall || !find_main_camera()) return;
    const Vec3 eye = main_camera().object().position();
    const float gap = std::abs(glm::dot(eye - wall->position(), wall->forward()) - face_);
    if (gap >= 1) return;
    device_.shoot("at " + wall_);
    throw std::runtime_error("the camera came " + std::to_string(gap) + " from the standing " + wall_);
}

ClearOfShow::ClearOfShow(Device& device, std::string show) : device_(device), show_(std::move(show)) {}

void ClearOfShow::check() {
    Object* show = Target(show_).find();
    if (!show || !find_main_camera()) return;
    Nearest nearest;
    measure(*show, main_camera().object().position(), nearest);
    if (nearest.gap >= 1) return;
    device_.shoot("at " + nearest.what);
    throw std::runtime_error("the camera came " + std::to_string(nearest.gap) + " from " + nearest.what + " of " +
                             show_);
}
