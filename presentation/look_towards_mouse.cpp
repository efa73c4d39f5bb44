#include "presentation/look_towards_mouse.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

void LookTowardsMouse::on_update() {
    const bool finger_moved = !touches().empty() && touches().front().phase == Touch::Phase::Moved;
    if (finger_moved || pointer_held()) turn_toward_pointer();
}

void LookTowardsMouse::turn_toward_pointer() {
    const Ray ray = main_camera().ray_through(pointer_position());
    const Vec3 here = object().position();
    const float drop = here.y - ray.origin.y;
    if (drop * ray.direction.y > 0) targetPoint = ray.at(drop / ray.direction.y);
    object().set_rotation(approach(object().rotation(), look_rotation(targetPoint - here), speed * frame_time()));
}
