/*
 * Projects the corners of models through the main camera, and casts lines from the camera to
 * chosen points, to tell whether things are cut by the picture's edge or hidden behind others. The
 * functions that return a Condition look their object up by path at each test, so it may come and
 * go. The two watches step the device themselves and gather the subject's parts once, so the
 * subject must stand before the call and live until it ends. SeenPast is driven by its StepCheck
 * instead, and throws from within a step as soon as it finds a cover.
 */
#include "tests/playtest/playthroughs/end_show.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

// In pixels of the screen, whose origin is the bottom left: in a picture 1000 pixels high, a
// ceiling of `screen_size().y - kEdge` is 998.
constexpr float kEdge = 2;

// Every point of the parts that show, with a pixel or two to spare, and none above `ceiling` or below `floor`.
bool all_in_picture(const std::vector<MeshRenderer*>& parts, float ceiling, float floor = kEdge) {
    const ScreenProjection on_screen(main_camera());
    return std::ranges::all_of(parts, [&](const MeshRenderer* part) {
        // A part that does not show cannot stick out, so it passes. An empty list passes too; a
        // caller for whom that would hide a missing object has to test for it.
        if (!part->is_live()) return true;
        const Mat4 place = part->object().matrix();
        return std::ranges::all_of(part->mesh->vertices, [&](const Vertex& vertex) {
            const Vec2 seen = on_screen.world_to_screen(transform_point(place, vertex.position));
            return seen.x >= kEdge && seen.x <= screen_size().x - kEdge && seen.y >= floor && seen.y <= ceiling;
        });
    });
}

// Searches the whole scene and keeps what lies within the object. The pointers are not owned: a
// list that is kept is good only while those parts live. None for a null object.
std::vector<MeshRenderer*> parts_of(const Object* object) {
    if (!object) return {};
    std::vector<MeshRenderer*> parts = find_all<MeshRenderer>();
    std::erase_if(parts, [object](MeshRenderer* part) { return !part->object().is_within(*object); });
    return parts;
}

// The lowest edge of what the widget and those within it cover, if that is below `lowest`.
float underside(const Object& widget, float lowest) {
    // An inactive widget ends the descent, so its children do not count either. Children are
    // looked at even where the widget itself has no rectangle, and may hang lower than it: a bar
    // down to 900 with a label down to 880 gives 880.
    if (!widget.is_active()) return lowest;
    if (const auto rect = widget_screen_rect(widget)) lowest = std::min(lowest, rect->min.y);
    for (const auto& child : widget.children()) lowest = underside(*child, lowest);
    return lowest;
}

// The eyes, the nose and the corners of the mouth, just in front of the face: a chef's face is the front of an
// ellipsoid round the face's middle, in units of half her head's height.
std::vector<Vec3> features(const Object& face) {
    // The height needs no division below, as the skull's half height is 1. For the nose at (0,
    // -.24) the depth is .95 * sqrt(1 - .0576), about .92, and the point lies at z = -.97, as the
    // face looks along its negative z.
    constexpr Vec3 kSkull{1.15f, 1, .95f};
    constexpr Vec2 kFeatures[] = {{-.43f, -.06f}, {.43f, -.06f}, {0, -.24f}, {-.24f, -.42f}, {.24f, -.42f}};
    std::vector<Vec3> points;
    for (Vec2 at : kFeatures) {
        const float depth = kSkull.z * std::sqrt(1 - at.x * at.x / (kSkull.x * kSkull.x) - at.y * at.y);
        points.push_back(face.to_world({at, -depth - .05f}));
    }
    return points;
}

// Whether the line from `from` to `from + along` passes through the box.
bool crosses_box(Vec3 from, Vec3 along, const Bounds& box) {
    // The part of the line inside the box so far, as fractions of its length. Starting from 0 and
    // 1 rules out boxes behind `from` or past the end. On an axis where the line runs from 0 to 10
    // and the box from 4 to 6, the part shrinks to .4 to .6.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // A line that does not move along this axis would divide by zero: it is either between the
        // two faces all the way or misses the box.
        if (along[axis] == 0) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float low = (box.min[axis] - from[axis]) / along[axis], high = (box.max[axis] - from[axis]) / along[axis];
        // Where the line runs towards the negative side, `low` is the later crossing of the two,
        // hence the min and the max.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
        if (enter > leave) return false;
    }
    return true;
}

// The Möller-Trumbore test: `u` and `v` place the crossing within the triangle and `t` places it
// along the line. Either side of the triangle counts, as `det` may have either sign. With `t`
// strictly between 0 and 1, a triangle that only touches an end of the line does not count.
bool crosses_triangle(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, side = glm::cross(along, ac);
    const float det = glm::dot(ab, side);
    // The line runs parallel to the triangle, or the triangle has no area.
    if (det == 0) return false;
    const Vec3 start = from - a, up = glm::cross(start, ab);
    const float u = glm::dot(start, side) / det, v = glm::dot(along, up) / det, t = glm::dot(ac, up) / det;
    return u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1;
}

// Whatever the main camera draws between itself and one of the points, of the shapes that `may_cover` lets through.
template <typename Filter>
const Object* cover_of(const std::vector<Vec3>& points, Filter may_cover) {
    // Returns the first shape found, which need not be the one nearest to the camera. Materials
    // are not looked at, so a see-through shape covers as well as a solid one unless `may_cover`
    // turns it down.
    const Camera& camera = main_camera();
    const Vec3 eye = camera.object().position();
    for (MeshRenderer* shape : find_all<MeshRenderer>()) {
        const Object& thing = shape->object();
        if (!shape->is_live() || !shape->mesh || !may_cover(thing) || !(camera.layers >> thing.layer & 1)) continue;
        const Bounds box = shape->world_bounds();
        // The line is brought into the mesh's own space, two points instead of every corner of the
        // mesh. A fraction along the line stays the same under the matrix, so `t` from 0 to 1
        // still means between the eye and the point.
        const Mat4 to_local = glm::inverse(thing.matrix());
        const Mesh& mesh = *shape->mesh;
        for (Vec3 point : points) {
            // A cheap test in world space that spares most shapes the walk through their
            // triangles.
            if (!crosses_box(eye, point - eye, box)) continue;
            const Vec3 from = transform_point(to_local, eye), along = transform_point(to_local, point) - from;
            // Adding to `i` rather than taking 2 from the unsigned size keeps an empty mesh from
            // wrapping round to a huge count.
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                if (crosses_triangle(from, along, mesh.vertices[mesh.indices[i]].position,
                                     mesh.vertices[mesh.indices[i + 1]].position,
                                     mesh.vertices[mesh.indices[i + 2]].position))
                    return &thing;
            }
        }
    }
    return nullptr;
}

// A picture of the cheer along the top of the done popup, as painted.
struct Painted {
    const Image* image;
    Pixels pixels;
};

// The ribbon and the stars. The twinkles beside them glint over anything, as the confetti does.
void add_pictures(const Object& object, std::vector<Painted>& pictures) {
    if (object.name == "Twinkle") return;
    if (const Image* image = object.get<Image>(); image && image->sprite)
        pictures.push_back({image, image->sprite->pixels()});
    // The return above also leaves out whatever hangs below a twinkle.
    for (const auto& child : object.children()) add_pictures(*child, pictures);
}

// Opaque means an alpha above 127 of 255, so the clear margin round a painted star covers nothing.
bool is_opaque(const Painted& picture, const Mat4& to_local, Vec2 canvas_point) {
    // The image's own origin is its middle, so half is added: in an image 200 wide, x = 50 gives
    // .75 of the way across.
    const Vec2 uv = Vec2(transform_point(to_local, Vec3(canvas_point, 0))) / picture.image->size + .5f;
    // Put as a negated test so that a NaN, as an image of no size can give, counts as outside too.
    if (!(uv.x >= 0 && uv.x < 1 && uv.y >= 0 && uv.y < 1)) return false;
    const Pixels& pixels = picture.pixels;
    const int column = static_cast<int>(uv.x * pixels.width), row = static_cast<int>((1 - uv.y) * pixels.height);
    return pixels.rgba[(static_cast<size_t>(row) * pixels.width + column) * 4 + 3] > 127;
}

// Whether a point of the head, its hat included, lies under the ribbon or a star of the cheer as drawn.
bool under_the_cheer(const MeshRenderer& head, std::vector<Painted>& pictures) {
    // The cheer comes with the popup, so until it is there nothing can lie under it. The list is
    // filled at the first look that finds it and kept by the caller, so that the pixels are not
    // read again at each step. The images in it must live as long as the list is used.
    const Object* cheer = Target("Cheer").find();
    if (!cheer) return false;
    if (pictures.empty()) add_pictures(*cheer, pictures);
    const ScreenProjection on_screen(main_camera());
    const Mat4 place = head.object().matrix();
    std::vector<Vec2> seen;
    for (const Vertex& vertex : head.mesh->vertices)
        seen.push_back(screen_to_canvas(Vec2(on_screen.world_to_screen(transform_point(place, vertex.position)))));
    // Whether a picture shows, and its matrix, are read afresh each time, so one that moves or
    // appears later is judged where it is now.
    return std::ranges::any_of(pictures, [&](const Painted& picture) {
        if (!picture.image->is_live()) return false;
        const Mat4 to_local = glm::inverse(picture.image->object().matrix());
        return std::ranges::any_of(seen, [&](Vec2 point) { return is_opaque(picture, to_local, point); });
    });
}

// Canvas units that a corner may reach past a side unnoticed.
constexpr float kCutSlack = 3;

// A soft shadow may reach past a side while what casts it is whole.
bool is_shadow(const MeshRenderer& part) {
    // The first of the part's materials decides, so it must have at least one.
    const Material& layer = *part.materials.front();
    return layer.shading == Shading::Unlit && layer.blend == Blend::Alpha;
}

// A corner of one of the part's triangles that lies well outside the picture while another lies inside it.
std::optional<Vec3> corner_cut_off(const MeshRenderer& part, const Camera& camera, Vec2 picture) {
    const ScreenProjection on_screen(camera);
    const Mat4 place = part.object().matrix();
    const std::vector<Vertex>& vertices = part.mesh->vertices;
    const std::vector<std::uint32_t>& indices = part.mesh->indices;
    // Judged triangle by triangle: a model with one whole piece inside the picture and another
    // wholly outside is not cut. In a picture 1000 wide, a triangle with corners at x = 990, 995
    // and 1010 is, and gives the third.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        bool in = false;
        std::optional<Vec3> out;
        for (size_t corner = i; corner < i + 3; corner++) {
            const Vec3 point = transform_point(place, vertices[indices[corner]].position);
            const Vec3 seen = on_screen.world_to_screen(point);
            // A corner behind the camera or past the far plane counts as outside wherever its x
            // and y fall, since those mean nothing there.
            const bool ahead = seen.z > 0 && seen.z < camera.far_plane;
            const bool inside = ahead && seen.x >= 0 && seen.x <= picture.x && seen.y >= 0 && seen.y <= picture.y;
            // Between inside and beyond lies the slack: a corner at x = -2 is neither, so it
            // cannot make a cut.
            const bool beyond = !ahead || seen.x < -kCutSlack || seen.x > picture.x + kCutSlack ||
                                seen.y < -kCutSlack || seen.y > picture.y + kCutSlack;
            in = in || inside;
            if (beyond) out = point;
        }
        if (in && out) return out;
    }
    return std::nullopt;
}

}  // namespace

// An object without any models passes, as there is nothing of it to stick out.
Condition whole_in_picture(std::string path) {
    return {path + " whole in the picture", [path] {
                const Object* object = Target(path).find();
                return object && all_in_picture(parts_of(object), screen_size().y - kEdge);
            }};
}

// Canvas coordinates start from the middle, so the bottom is at minus half the height: with a
// canvas 1000 high and a margin of 20, the edge must be at -480 or above.
Condition clear_above_bottom(std::string path, float margin) {
    return {path + " clear above the bottom of the picture", [path, margin] {
                const Object* widget = Target(path).find();
                const auto rect = widget ? widget_screen_rect(*widget) : std::nullopt;
                return rect && screen_to_canvas(rect->min).y >= margin - canvas_size().y / 2;
            }};
}

// The chef is looked up once, before the wait, so she must already exist. The lines after the wait
// use her unasked and rely on it not returning without her.
void watch_the_chef(Player& player, const std::string& chef, double seconds) {
    const Object* object = Target(chef).find();
    player.wait_until({"the chef in her place", [object] { return object && !is_tweening(*object); }}, 5);
    const Condition whole{"the chef whole in the picture",
                          [parts = parts_of(object)] { return all_in_picture(parts, screen_size().y - kEdge); }};
    const Object& face = *object->find_child("Face");
    const MeshRenderer& head = object->find_child("Head")->require<MeshRenderer>();
    // The list of pictures is shared through a pointer, so that the lambda can fill it although
    // its captures are const, and copies of the condition use the same one.
    const Condition clear{
        "the chef's head and hat clear of the cheer",
        [&head, pictures = std::make_shared<std::vector<Painted>>()] { return !under_the_cheer(head, *pictures); }};
    for (const double end = player.device().now() + seconds; player.device().now() < end; player.device().step()) {
        player.expect(whole);
        player.expect(clear);
        // Her own parts are left out, or her hat, hair or head could count as hiding her face.
        if (const Object* cover =
                cover_of(features(face), [object](const Object& thing) { return !thing.is_within(*object); })) {
            player.device().shoot("chef behind " + cover->name);
            throw std::runtime_error("the chef's face is behind " + cover->name +
                                     (cover->parent() ? " of " + cover->parent()->name : ""));
        }
    }
}

// The overhead widget is looked up at each step, and without it the ceiling is the top of the
// picture. A subject with no parts fails, where `all_in_picture` alone would pass it. The floor
// far below zero lets the subject run off the bottom.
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

std::optional<Vec3> cut_by_the_picture(const std::string& path) {
    const Object* thing = Target(path).find();
    if (!thing) return std::nullopt;
    for (const MeshRenderer* part : find_all<MeshRenderer>()) {
        if (!part->is_live() || !part->mesh || !part->object().is_within(*thing) || is_shadow(*part)) continue;
        if (const std::optional<Vec3> cut = corner_cut_off(*part, main_camera(), screen_size())) return cut;
    }
    return std::nullopt;
}

// Unlike `whole_in_picture`, this holds for an absent object.
Condition whole_or_out_of_picture(std::string path) {
    return {path + " whole in the picture or out of it", [path] { return !cut_by_the_picture(path); }};
}

// `watch_` is declared last, so it is built after the lists and the count that `check` reads, and
// goes before them.
SeenPast::SeenPast(Device& device, std::vector<std::string> behind, std::vector<std::string> in_front)
    : device_(device), behind_(std::move(behind)), in_front_(std::move(in_front)) {}

// The two lists must not share objects: nothing here keeps a part from being covered by itself.
void SeenPast::check() {
    constexpr int kStepsBetweenLooks = 12;
    // Enough of each part's corners to see its outline.
    constexpr size_t kCornersAPart = 60;
    // The count goes up before the test, so the first look comes at the twelfth step. Between
    // scenes there may be no main camera, and the look is skipped.
    if (++steps_ % kStepsBetweenLooks != 0 || !find_main_camera()) return;
    std::vector<const Object*> fronts;
    for (const std::string& path : in_front_) {
        if (const Object* front = Target(path).find()) fronts.push_back(front);
    }
    const auto is_in_front = [&fronts](const Object& thing) {
        return std::ranges::any_of(fronts, [&thing](const Object* front) { return thing.is_within(*front); });
    };
    const ScreenProjection on_screen(main_camera());
    for (const std::string& path : behind_) {
        for (const MeshRenderer* part : parts_of(Target(path).find())) {
            if (!part->is_live() || !part->mesh || is_shadow(*part)) continue;
            const Mat4 place = part->object().matrix();
            const std::vector<Vertex>& corners = part->mesh->vertices;
            std::vector<Vec3> seen;
            // Takes every fifth of 300 corners. Below 60 the division gives 0, and the step of at
            // least 1 keeps the loop moving.
            for (size_t i = 0; i < corners.size(); i += std::max<size_t>(1, corners.size() / kCornersAPart)) {
                const Vec3 point = transform_point(place, corners[i].position);
                const Vec3 at = on_screen.world_to_screen(point);
                // Only points that the picture shows are kept, as what lies outside it cannot be
                // hidden.
                if (at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= screen_size().x && at.y <= screen_size().y)
                    seen.push_back(point);
            }
            if (const Object* cover = cover_of(seen, is_in_front)) {
                // The cover got through `is_in_front`, so one of the fronts is sure to hold it.
                const Object* front =
                    *std::ranges::find_if(fronts, [cover](const Object* it) { return cover->is_within(*it); });
                device_.shoot(path + " behind " + front->name);
                throw std::runtime_error("part of " + path + " is behind " + cover->name + " of " + front->name);
            }
        }
    }
}
