#include "tests/playtest/playthroughs/end_show.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kEdge = 2;

// Every point of the parts that show, with a pixel or two to spare, and none above `ceiling` or below `floor`.
bool all_in_picture(const std::vector<MeshRenderer*>& parts, float ceiling, float floor = kEdge) {
    const Camera& camera = main_camera();
    return std::ranges::all_of(parts, [&](const MeshRenderer* part) {
        if (!part->is_live()) return true;
        const Mat4 place = part->object().matrix();
        return std::ranges::all_of(part->mesh->vertices, [&](const Vertex& vertex) {
            const Vec2 seen = camera.world_to_screen(transform_point(place, vertex.position));
            return seen.x >= kEdge && seen.x <= screen_size().x - kEdge && seen.y >= floor && seen.y <= ceiling;
        });
    });
}

std::vector<MeshRenderer*> parts_of(const Object* object) {
    if (!object) return {};
    std::vector<MeshRenderer*> parts = find_all<MeshRenderer>();
    std::erase_if(parts, [object](MeshRenderer* part) { return !part->object().is_within(*object); });
    return parts;
}

// The lowest edge of what the widget and those within it cover, if that is below `lowest`.
float underside(const Object& widget, float lowest) {
    if (!widget.is_active()) return lowest;
    if (const auto rect = widget_screen_rect(widget)) lowest = std::min(lowest, rect->min.y);
    for (const auto& child : widget.children()) lowest = underside(*child, lowest);
    return lowest;
}

}  // namespace

Condition whole_in_picture(std::string path) {
    return {path + " whole in the picture", [path] {
                const Object* object = Target(path).find();
                return object && all_in_picture(parts_of(object), screen_size().y - kEdge);
            }};
}

void watch_the_chef(Player& player, const std::string& chef, double seconds) {
    const Object* object = Target(chef).find();
    player.wait_until({"the chef in her place", [object] { return object && !is_tweening(*object); }}, 5);
    const Condition whole{"the chef whole in the picture",
                          [parts = parts_of(object)] { return all_in_picture(parts, screen_size().y - kEdge); }};
    for (const double end = player.device().now() + seconds; player.device().now() < end; player.device().step()) {
        player.expect(whole);
    }
}

void watch_beneath(Player& player, const std::string& subject, const std::string& overhead, double seconds) {
    const Condition beneath{"the top of " + subject + " in the picture, beneath " + overhead,
                            [parts = parts_of(Target(subject).find()), overhead] {
                                const float top = screen_size().y - kEdge;
                                const Object* widget = Target(overhead).find();
                                return !parts.empty() &&
                                       all_in_picture(parts, widget ? underside(*widget, top) : top, -1e9f);
                            }};
    for (const double end = player.device().now() + seconds; player.device().now() < end; player.device().step()) {
        player.expect(beneath);
    }
}
