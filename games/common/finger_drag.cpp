/*
 * Turns the pointer's place on the screen into a world position for a held object. grab must come
 * first, because it records the depth that every later point is taken at and the offset that the
 * carry and slide moves add.
 */
#include "games/common/finger_drag.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace {

void lift_to(Object& object, float local_floor) {
    Vec3 at = object.local_position();
    object.set_local_position({at.x, std::max(at.y, local_floor), at.z});
}

}  // namespace

void FingerDrag::grab(const Object& object) {
    distance_ = main_camera().world_to_screen(object.position()).z;
    // point() uses distance_, so the depth has to be stored first. The offset keeps the object
    // from jumping to the finger when it is pressed off its origin.
    offset_ = object.position() - point();
}

Vec3 FingerDrag::point() const { return pointer_in_world(distance_); }

void FingerDrag::carry_above(Object& object, float local_floor) const {
    carry(object);
    // The floor is a local height but carry works in world space, so the clamp follows the move.
    // With a floor of 2, a local y of 1.5 becomes 2 and 3 stays.
    lift_to(object, local_floor);
}

void FingerDrag::slide_above(Object& object, float local_floor) const {
    object.set_position({Vec2(held_point()), object.position().z});
    lift_to(object, local_floor);
}

void FingerDrag::lure_above(Object& object, float world_floor) const {
    Vec3 finger = point(), at = object.position();
    // The target keeps the object's own z, and the step grows with the frame time: 0.2 for a frame
    // of 0.02 s.
    if (finger.y > world_floor) object.set_position(approach(at, {finger.x, finger.y, at.z}, frame_time() * 10));
}
