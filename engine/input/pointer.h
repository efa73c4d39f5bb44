// What the fingers do in this step, in pixels of the game's resolution with the origin at the bottom left.
#pragma once

#include <vector>

#include "engine/core/math.h"

// The pointer is the first finger. It stays where that finger lifted.
Vec2 pointer_position();
bool pointer_pressed();  // in this step
bool pointer_held();     // from the step of the press up to, but not including, that of the release
bool pointer_released();

struct Touch {
    enum class Phase { Began, Moved, Still, Ended };
    // The mouse's left button comes as this finger; the fingers of a touch screen are never negative.
    static constexpr int kMouse = -1;

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    Vec2 movement{0};  // since the last step
};

// Every finger on the screen, oldest first.
const std::vector<Touch>& touches();
