#pragma once

#include "content/art/tint.h"
#include "content/props/kitchen/power_switch.h"

// Where a pan stands on a stove, as a part of the stove's width.
inline constexpr float kStoveHeight = .33f;

struct StoveParts {
    Object& object;
    Object& flame;  // hidden; it flickers while shown
    PowerSwitch knob;
};

// A one-burner stove for the worktop, as deep as it is wide, standing on y = 0 with its knob to the front. It suits
// a pan whose radius is 0.35 to 0.5 of its width.
StoveParts add_stove(Object& parent, const Pose& pose, float width, Tint color = 0x7CD0FF);
// One more hidden ring of flame on that stove.
Object& add_stove_flame(Object& stove, float width);
