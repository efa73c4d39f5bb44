#include "games/common/finger_follower.h"

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "games/common/moves.h"

void place_under_finger(Object& object, Vec2 pixel_offset) {
    object.set_position(main_camera().screen_to_world({pointer_position() + pixel_offset, object.local_position().z}));
}

void FingerFollower::EnableMaskBrush() { show_only(maskBrush, brushInt); }

void FingerFollower::on_enabled() {
    call_later("EnableMaskBrush", 0.5f, [this] { EnableMaskBrush(); });
}

// A picture shown while the follower is hidden would come back with the next item.
void FingerFollower::on_disabled() { cancel_calls("EnableMaskBrush"); }

void FingerFollower::on_update() {
    if (pointer_released()) {
        maskBrush.at(brushInt)->hide();
        let_go();
    }
    place_under_finger(object(), cursorOffset);
}
