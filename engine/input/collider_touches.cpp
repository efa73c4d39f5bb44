/*
 * Finds the object under a screen point with a ray from the main camera and passes it the
 * pointer's events. The pressed object is remembered, so drags and the release reach it even after
 * the pointer has moved off it.
 */
#include "engine/input/collider_touches.h"

#include "engine/input/pointer.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"

Object* object_under(Vec2 screen_point) {
    if (world().widgets && world().widgets->shields(screen_point)) return nullptr;
    Camera* camera = find_main_camera();
    if (!camera) return nullptr;
    auto hit = ray_cast(camera->ray_through(screen_point));
    return hit ? hit->object.get() : nullptr;
}

void ColliderTouches::dispatch() {
    if (pointer_pressed()) {
        pressed_ = object_under(pointer_position());
        if (pressed_) pressed_->notify(&Component::on_press);
    } else if (pressed_ && pointer_held()) {
        pressed_->notify(&Component::on_drag);
    } else if (pressed_) {
        std::exchange(pressed_, nullptr)->notify(&Component::on_release);
    }
}
