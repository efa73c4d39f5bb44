#pragma once

#include "engine/input/pointer.h"

// A vertical swipe, measured from the press. It counts as soon as it is long enough, while the finger is still down.
class Swipe {
public:
    static constexpr float kPixels = 15;

    void begin() {
        tracking_ = true;
        pressed_at_ = pointer_position().y;
    }
    void end() { tracking_ = false; }

    bool is_tracking() const { return tracking_; }
    float rise() const { return pointer_position().y - pressed_at_; }
    bool went_up(float pixels = kPixels) const { return tracking_ && rise() > pixels; }
    bool went_down(float pixels = kPixels) const { return tracking_ && rise() < -pixels; }

private:
    bool tracking_ = false;
    float pressed_at_ = 0;
};
