#pragma once

#include "content/art/tint.h"
#include "engine/core/object.h"

struct PliersDesign {
    float length = 1;
    // The local y angles at which the jaws are shut, as they start. A smaller left or a larger right one opens them.
    float left_shut = 0, right_shut = 0;
    Tint color = 0xFF6F7D;
};

struct PliersParts {
    Object& object;
    Object &left_jaw, &right_jaw;
    Vec3 bite;  // where the jaws meet, in the pliers' space
};

// They lie flat with their pin at the origin, their jaws to +z and their face upwards.
PliersParts add_pliers(Object& parent, const Pose& pose, const PliersDesign& design);
