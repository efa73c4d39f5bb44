#pragma once

#include "content/art/tint.h"
#include "content/props/kitchen/power_switch.h"

class Light;
class RotationTween;

struct OvenDesign {
    Vec3 size{2, 1.9, 1.8};
    float shelf = .5f;  // the height of the rack's top, at least 0.2 of the oven's
    Tint color = 0x5FD3C0;
};

struct OvenParts {
    Object& object;
    // Hinged at its bottom edge: shut at local angles (0, 0, 0) and open at (85, 0, 0). In its own space it stands on
    // y = 0, is centred in x and has its outside towards +z. The scene gives it a collider.
    Object& door;
    Vec3 door_size;
    Object& fan;
    RotationTween& fan_spin;  // disabled
    Light& lamp;              // at intensity 0
    PowerSwitch power;
};

// It stands on y = 0, centred, with its door to -z. The hollow reaches from 0.12 to 0.72 of its height.
OvenParts add_oven(Object& parent, const Pose& pose, const OvenDesign& design);
