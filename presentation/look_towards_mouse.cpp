#include "presentation/look_towards_mouse.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace {

bool is_mouse(const Touch& touch) { return touch.finger == Touch::kMouse; }

// A finger that rests, or has only just landed, leaves the object as it is; the mouse's button turns it while held.
bool wants_turn() {
    const auto& all = touches();
    const auto finger = std::ranges::find_if_not(all, is_mouse);
    if (finger != all.end() && finger->phase == Touch::Phase::Moved) return true;
    return std::ranges::any_of(
        all, [](const Touch& touch) { return is_mouse(touch) && touch.phase != Touch::Phase::Ended; });
}

}  // namespace

void LookTowardsMouse::on_update() {
    if (wants_turn()) turn_toward_pointer();
}

void LookTowardsMouse::turn_toward_pointer() {
    const Ray ray = main_camera().ray_through(pointer_position());
    const Vec3 here = object().position();
    const float drop = here.y - ray.origin.y;
    if (drop * ray.direction.y > 0) targetPoint = ray.at(drop / ray.direction.y);
    object().set_rotation(approach(object().rotation(), look_rotation(targetPoint - here), speed * frame_time()));
}
