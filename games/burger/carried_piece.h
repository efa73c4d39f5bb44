#pragma once

#include "engine/render/camera.h"
#include "games/common/drag_to_drop.h"

namespace Burger {

// The world point under the finger, as far from the main camera as the object is now.
inline Vec3 finger_at_depth_of(const Object& object) {
    return pointer_in_world(main_camera().world_to_screen(object.position()).z);
}

// Slides the object under the finger at a fixed world height.
inline void slide_under_finger(Object& object, float height) {
    const Vec3 finger = finger_at_depth_of(object);
    object.set_position({finger.x, height, finger.z});
}

// A glide that is still running would carry on in the new parent's coordinates.
inline void hand_over(Object& object, Object& new_parent) {
    stop_tweens(object);
    object.set_parent(new_parent);
}

// A piece of food, or a bowl of it, that may be carried a second after it is called for.
class CarriedPiece : public DragToDrop {
public:
    bool canTransfer = false;

    void CanIntract() { start(CanIntractE()); }

protected:
    virtual void armed() {}

private:
    bool is_armed() const override { return canTransfer; }
    Routine CanIntractE() {
        co_await seconds(1);
        canTransfer = true;
        armed();
    }
};

}  // namespace Burger
