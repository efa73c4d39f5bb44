#pragma once

#include <array>

#include "content/art/tint.h"
#include "content/props/kitchen/power_switch.h"

struct DonutMachineParts {
    Object& object;
    // Hinged at the back: shut at local angles (0, 0, 0) and open at (-90, 0, 0). In its own space it reaches along +z.
    Object& hinge;
    Object& lid;  // under the hinge, centred on the lid; the scene gives it a collider
    Vec3 lid_size;
    std::array<Vec3, 5> moulds;  // where the rings lie, in the machine's space
    PowerSwitch power;
};

// It is round, and stands on y = 0, centred, with its switch to -z.
DonutMachineParts add_donut_machine(Object& parent, const Pose& pose, float radius, Tint color = 0xFF8FB5);
