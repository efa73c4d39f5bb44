// Machines with blades in a glass. Each stands on y = 0, centred, with its switch to -z.
#pragma once

#include "content/art/tint.h"
#include "content/props/kitchen/power_switch.h"

class RotationTween;

// The base, the jar and the lid are siblings, so each can be moved or hidden alone. The jar and the lid each sit at the
// origin of a frame of their own, which the scene may shift to suit a component's fixed numbers.
struct BlenderParts {
    Object& object;
    Object& base;
    Object& jar;  // stands on its own y = 0
    Object& lid;
    RotationTween& blade_spin;  // disabled; the blades are in the jar
    PowerSwitch power;          // on the base
    float jar_height;
    float jar_floor_radius, jar_rim_radius;  // inside; the wall runs straight between them
    float blades_top;                        // the highest that the blades reach in the jar
};

// The jar's handle is on the right and its spout on the left, so a positive z angle pours.
BlenderParts add_blender(Object& parent, const Pose& pose, float height, Tint color = 0xFF7FA5);
// Low and wide, with a bowl for a jar and a motor in its lid.
BlenderParts add_mincer(Object& parent, const Pose& pose, float height, Tint color = 0xFF9F4A);
