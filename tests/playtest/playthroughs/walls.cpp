/*
 * After every device step these checks hold the main camera against a wall or a show, and throw
 * once it comes within one unit, taking a picture first. For a show, measure walks the object tree
 * for the nearest drawn point. If that passes, every twelfth such step sends the centrepieces
 * through out_of_view, which projects their vertices and tests each against the picture's edge and
 * the buttons' painted pixels. Targets are looked up afresh at each check, so a wall or show that
 * is absent or inactive passes quietly.
 */
#include "tests/playtest/playthroughs/walls.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/playtest/target.h"

namespace {

constexpr int kStepsBetweenLooks = 12;

// How near the eye comes to anything of the object's or its children's that is drawn, and to what.
struct Nearest {
    float gap = std::numeric_limits<float>::max();
    std::string what;
};

// An inactive object ends its whole branch, children included. A shape counts by its nearest
// vertex and a particle system by its nearest particle.
void measure(Object& object, Vec3 eye, Nearest& nearest) {
    if (!object.is_active()) return;
    // Only a strictly smaller gap replaces the record, so on a tie the first one met keeps its
    // name.
    const auto note = [&](float gap) {
        if (gap < nearest.gap) nearest = {gap, object.name};
    };
    for (const auto& component : object.components()) {
        if (!component->is_enabled()) continue;
        if (auto* shape = dynamic_cast<MeshRenderer*>(component.get()); shape && shape->mesh) {
            // The box first: a long garland's box is mostly air, so near it the corners tell.
            const Bounds box = shape->world_bounds();
            // On each axis this is how far the eye lies outside the box, or 0 between its sides.
            // With a box from 0 to 2 and the eye at (5, 1, 1) it gives (3, 0, 0), length 3, and
            // the shape is skipped. No corner of such a box can be nearer than a unit, the only
            // gap the caller acts on.
            if (box.empty() || glm::length(glm::max(box.min - eye, glm::max(eye - box.max, Vec3(0)))) >= 1) continue;
            for (const Vertex& corner : shape->mesh->vertices)
                note(glm::distance(object.to_world(corner.position), eye));
        } else if (auto* sparks = dynamic_cast<ParticleSystem*>(component.get())) {
            for (const ParticleSystem::Particle& spark : sparks->particles()) note(glm::distance(spark.position, eye));
        }
    }
    for (const auto& child : object.children()) measure(*child, eye, nearest);
}

// A button as it is drawn, where it shows.
struct ButtonFace {
    // Both references point at things owned elsewhere, the image component and an entry of
    // pictures_, so a face must not outlive the look that built it.
    const Image& image;
    const Pixels& pixels;
    ScreenRect bounds;
    Mat4 to_local;  // from the canvas to the image's own place
};

bool covers(const ButtonFace& face, Vec2 screen_point) {
    if (glm::any(glm::lessThan(screen_point, face.bounds.min)) ||
        glm::any(glm::greaterThan(screen_point, face.bounds.max)))
        return false;
    // The image's own origin is its middle, so half is added to bring the share to 0..1: at 50
    // across an image 200 wide, 50 / 200 + 0.5 = 0.75.
    const Vec2 uv =
        Vec2(transform_point(face.to_local, Vec3(screen_to_canvas(screen_point), 0))) / face.image.size + .5f;
    if (!(uv.x >= 0 && uv.x < 1 && uv.y >= 0 && uv.y < 1)) return false;
    const int column = static_cast<int>(uv.x * face.pixels.width),
              row = static_cast<int>((1 - uv.y) * face.pixels.height);
    // Four bytes a pixel, the fourth being alpha. A pixel less than about half opaque does not
    // cover, so a button's transparent corners hide nothing.
    return face.pixels.rgba[(static_cast<size_t>(row) * face.pixels.width + column) * 4 + 3] > 127;
}

// Why a point of the object or of its children that is drawn is out of sight, if one is: what covers it, or the edge.
std::optional<std::string> out_of_view(Object& object, const ScreenProjection& on_screen,
                                       const std::vector<ButtonFace>& buttons) {
    if (!object.is_active()) return std::nullopt;
    if (const auto* shape = object.get<MeshRenderer>(); shape && shape->is_live() && shape->mesh) {
        const Mat4 place = object.matrix();
        for (const Vertex& vertex : shape->mesh->vertices) {
            const Vec3 seen = on_screen.world_to_screen(transform_point(place, vertex.position));
            const Vec2 point(seen);
            // A depth of zero or less is not in front of the camera, and x and y mean nothing
            // there. A point exactly on the edge still counts as seen.
            if (seen.z <= 0 || point.x < 0 || point.y < 0 || point.x > screen_size().x || point.y > screen_size().y)
                return "cut by the picture's edge";
            for (const ButtonFace& button : buttons) {
                if (covers(button, point)) return "behind " + button.image.object().name;
            }
        }
    }
    for (const auto& child : object.children()) {
        // The first reason found ends the search; the rest of the tree is not looked at.
        if (auto why = out_of_view(*child, on_screen, buttons)) return why;
    }
    return std::nullopt;
}

}  // namespace

// The watch_ member is declared last, so it hooks in after the fields that check reads are built,
// and unhooks before they go.
ClearOfWall::ClearOfWall(Device& device, std::string wall, float face)
    : device_(device), wall_(std::move(wall)), face_(face) {}

void ClearOfWall::check() {
    const Object* wall = Target(wall_).find();
    if (!wall || !find_main_camera()) return;
    const Vec3 eye = main_camera().object().position();
    // Distance from the plane that lies face ahead of the object, on either side of it. With face
    // 2 and the eye 2.5 ahead the gap is 0.5, which fails. The plane has no ends, so passing
    // beside the wall this close fails too.
    const float gap = std::abs(glm::dot(eye - wall->position(), wall->forward()) - face_);
    if (gap >= 1) return;
    device_.shoot("at " + wall_);
    throw std::runtime_error("the camera came " + std::to_string(gap) + " from the standing " + wall_);
}

ClearOfShow::ClearOfShow(Device& device, std::string show, std::vector<std::string> centrepiece)
    : device_(device), show_(std::move(show)), centrepiece_(std::move(centrepiece)) {}

void ClearOfShow::check() {
    Object* show = Target(show_).find();
    if (!show || !find_main_camera()) return;
    // The gap starts at the largest float, so a show that draws nothing passes.
    Nearest nearest;
    measure(*show, main_camera().object().position(), nearest);
    if (nearest.gap < 1) {
        device_.shoot("at " + nearest.what);
        throw std::runtime_error("the camera came " + std::to_string(nearest.gap) + " from " + nearest.what + " of " +
                                 show_);
    }
    check_in_view();
}

// The counter rises only on steps where the show is up and the distance check has passed, so the
// first look comes on the twelfth of them. It is not reset when the show goes away.
void ClearOfShow::check_in_view() {
    // Ten times a second is enough to see it, on the way in as well. The pause popup's buttons may cover anything while
    // the game stands still.
    if (centrepiece_.empty() || ++steps_ % kStepsBetweenLooks != 0 || Target("PausePopup").find()) return;
    std::vector<ButtonFace> buttons;
    for (const Button* button : find_all<Button>()) {
        const Image* image = button->object().get<Image>();
        const auto bounds = widget_screen_rect(button->object());
        if (!button->is_live() || !image || !image->sprite || !bounds) continue;
        // Reading a sprite's pixels is done once per texture and kept between looks. The faces
        // refer to these entries, which works because a std::map does not move its entries when
        // others are added.
        auto painted = pictures_.find(image->sprite.get());
        if (painted == pictures_.end()) painted = pictures_.emplace(image->sprite.get(), image->sprite->pixels()).first;
        // The image's matrix leads from its own place to the canvas; covers needs the way back.
        buttons.push_back({*image, painted->second, *bounds, glm::inverse(image->object().matrix())});
    }
    const ScreenProjection on_screen(main_camera());
    for (const std::string& path : centrepiece_) {
        Object* piece = Target(path).find();
        if (!piece) continue;
        if (const auto why = out_of_view(*piece, on_screen, buttons)) {
            device_.shoot(path + " " + *why);
            throw std::runtime_error("while " + show_ + " shows, part of " + path + " is " + *why);
        }
    }
}
