#pragma once

#include "engine/core/object.h"

// Puts the object under the pointer, as far from the main camera as its own local z. That distance holds only for a
// child of the camera.
void place_under_finger(Object& object, Vec2 pixel_offset = {});

// Stays under the finger while it is shown, and after half a second shows the picture of the item that is held.
class FingerFollower : public Component {
public:
    std::vector<Ref<Object>> maskBrush;  // one hidden picture for each item
    int brushInt = 0;
    Vec2 cursorOffset{0};  // in pixels

    void EnableMaskBrush();

protected:
    // Runs as the finger lifts, once the picture is hidden.
    virtual void let_go() { object().hide(); }

private:
    void on_enabled() override;
    void on_disabled() override;
    void on_update() override;
};
