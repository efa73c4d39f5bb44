#include "tests/playtest/playthroughs/end_show.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace {

// Every point of the parts that show, with a pixel or two to spare.
bool all_in_picture(const std::vector<MeshRenderer*>& parts) {
    constexpr float kEdge = 2;
    const Camera& camera = main_camera();
    return std::ranges::all_of(parts, [&camera](const MeshRenderer* part) {
        if (!part->is_live()) return true;
        const Mat4 place = part->object().matrix();
        return std::ranges::all_of(part->mesh->vertices, [&](const Vertex& vertex) {
            const Vec2 seen = camera.world_to_screen(transform_point(place, vertex.position));
            return glm::all(glm::greaterThanEqual(seen, Vec2(kEdge))) &&
                   glm::all(glm::lessThanEqual(seen, screen_size() - kEdge));
        });
    });
}

}  // namespace

Condition whole_in_picture(std::string path) {
    return {path + " whole in the picture", [path] {
                const Object* object = Target(path).find();
                if (!object) return false;
                std::vector<MeshRenderer*> parts = find_all<MeshRenderer>();
                std::erase_if(parts, [object](MeshRenderer* part) { return !part->object().is_within(*object); });
                return all_in_picture(parts);
            }};
}

void watch_the_chef(Player& player, const std::string& chef, double seconds) {
    const Object* object = Target(chef).find();
    player.wait_until({"the chef in her place", [object] { return object && !is_tweening(*object); }}, 5);
    std::vector<MeshRenderer*> parts = find_all<MeshRenderer>();
    std::erase_if(parts, [object](MeshRenderer* part) { return !part->object().is_within(*object); });
    const Condition whole{"the chef whole in the picture", [parts] { return all_in_picture(parts); }};
    for (const double end = player.device().now() + seconds; player.device().now() < end; player.device().step()) {
        player.expect(whole);
    }
}
