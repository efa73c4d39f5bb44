#pragma once

#include "content/art/tint.h"
#include "content/props/kitchen/power_switch.h"

struct FryerParts {
    Object& object;
    Object& oil;  // its origin is on the surface, through which the food shows
    // It rests at the origin of a frame of its own, with its floor on its y = 0, a little below the oil's surface, and
    // its handle to the right.
    Object& basket;
    Vec3 basket_size;  // without the handle
    PowerSwitch power;
};

// A deep fryer, 0.8 as deep and 0.42 as high as it is wide. It stands on y = 0, centred, with its switch to -z.
FryerParts add_fryer(Object& parent, const Pose& pose, float width, Tint color = 0x5FD3C0);
