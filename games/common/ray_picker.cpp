/*
 * Casts a ray from the camera through the pointer at each step, stores what it meets, and then
 * lets the subclass react.
 */
#include "games/common/ray_picker.h"

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void RayPicker::on_update() {
    std::optional<RayHit> found = ray_cast(camera->ray_through(pointer_position()));
    if (!found) return on_miss();
    hit = std::move(found);
    canDraw = is_dish(hit->object);
    on_hit();
}

void CursorPicker::on_hit() {
    // This lasts for the step of the release alone, since the next hit works `canDraw` out afresh.
    if (pointer_released()) canDraw = false;
    srOfCursor->set_enabled(canDraw);
}
