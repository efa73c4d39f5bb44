/*
 * Turns a Target into an object, a screen point or a rectangle, working from the scene as it
 * stands at each call. middle projects what find returns, and place keeps that point only if it
 * lies more than four pixels inside the picture. touch_point also demands that a press there land
 * on the object, and tries points around the middle when the middle itself will not do.
 */
#include "tests/playtest/target.h"

#include "engine/engine.h"
#include "engine/input/collider_touches.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"

namespace {

bool is_in_picture(Vec2 point) {
    constexpr float kEdge = 4;
    // The smaller of the distances to the two opposite edges, on each axis. In a picture 1280
    // wide, x = 1277 leaves 3 and is refused.
    return glm::all(glm::greaterThan(glm::min(point, screen_size() - point), Vec2(kEdge)));
}

bool matches(const Object& object, std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    // The last name must be the object's own; the rest may match any ancestor, so levels between
    // can be left out. For "A/B/C" the object is C, and some ancestor B must itself have an
    // ancestor A.
    if (object.name != path.substr(slash + 1)) return false;
    for (const Object* above = object.parent(); above; above = above->parent()) {
        if (matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

// The object's own collider that takes touches, or else the first one below it.
const Collider* touch_collider(const Object& object) {
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<const Collider*>(component.get());
        // The layer is asked of each object separately, so touchable children of an untouchable
        // object are still found.
        if (collider && collider->is_live() && object.layer != kUntouchableLayer) return collider;
    }
    for (const auto& child : object.children()) {
        if (const Collider* found = touch_collider(*child)) return found;
    }
    return nullptr;
}

bool press_reaches(Vec2 point, const Object& object) {
    const Object* pressed = is_on_canvas(object) ? widget_receiver_at(point) : object_under(point);
    return is_in_picture(point) && pressed && pressed->is_within(object);
}

}  // namespace

Target Target::at(Vec2 share_of_screen) {
    Target place("the screen");
    place.share_of_screen_ = share_of_screen;
    return place;
}

Target Target::offset(Vec3 world) const {
    Target moved = *this;
    moved.offset_ += world;
    return moved;
}

Target Target::nudged(Vec2 pixels) const {
    Target moved = *this;
    moved.nudge_ += pixels;
    return moved;
}

Object* Target::find() const {
    if (share_of_screen_) return nullptr;
    // A target made from an object does not fall back on its name: with the reference empty or the
    // object inactive, nothing is found.
    if (object_) return *object_ && (*object_)->is_active() ? object_->get() : nullptr;
    return find_object_if([&](Object& object) { return matches(object, path_); });
}

std::optional<Vec2> Target::middle() const {
    // A mere place has no object, so only the nudge in pixels moves it; the world offset is not
    // used here, nor for widgets.
    if (share_of_screen_) return *share_of_screen_ * screen_size() + nudge_;
    const Object* object = find();
    if (!object) return std::nullopt;
    if (is_on_canvas(*object)) return canvas_to_screen(object->position()) + nudge_;
    if (!find_main_camera()) return std::nullopt;
    // The collider's centre is aimed at where there is one, since the object's origin may lie away
    // from its body.
    const Collider* collider = object->get<Collider>() ? object->get<Collider>() : touch_collider(*object);
    Vec3 centre = collider ? collider->object().to_world(collider->bounds().center) : object->position();
    Vec3 seen = main_camera().world_to_screen(centre + offset_);
    return seen.z > 0 ? std::optional(Vec2(seen) + nudge_) : std::nullopt;
}

std::optional<Vec2> Target::place() const {
    auto point = middle();
    return point && is_in_picture(*point) ? point : std::nullopt;
}

std::optional<ScreenRect> Target::extent() const {
    const Object* object = find();
    if (!object) return std::nullopt;
    if (is_on_canvas(*object)) return widget_screen_rect(*object);
    const Collider* collider = touch_collider(*object);
    if (!collider || !find_main_camera()) return std::nullopt;
    Box box = collider->bounds();
    // Starts inside out, so that the first corner sets both ends.
    ScreenRect rect{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the sides: corner 5 is binary 101, which gives (0.5,
        // -0.5, 0.5) of the box's size.
        Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        Vec2 seen = main_camera().world_to_screen(collider->object().to_world(box.center + box.size * side));
        rect = {glm::min(rect.min, seen), glm::max(rect.max, seen)};
    }
    return rect;
}

std::optional<Vec2> Target::touch_point() const {
    if (share_of_screen_) return place();
    auto centre = middle();
    if (!centre) return std::nullopt;
    // Cannot be null here: places on the screen have returned already, and middle gives a point
    // only when find succeeds.
    const Object& object = *find();
    if (press_reaches(*centre, object)) return centre;
    auto rect = extent();
    if (!rect) return std::nullopt;
    // Two rings of eight points, the nearer first, each starting straight above the middle and
    // going clockwise. For a rectangle 200 by 100, i = 2 on the first ring lies 30 pixels to the
    // right.
    for (float reach : {0.15f, 0.3f}) {
        for (int i = 0; i < 8; ++i) {
            Vec2 point = *centre + Vec2(std::sin(i * kTau / 8), std::cos(i * kTau / 8)) * rect->size() * reach;
            if (press_reaches(point, object)) return point;
        }
    }
    return std::nullopt;
}
