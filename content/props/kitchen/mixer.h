#pragma once

#include "content/art/tint.h"
#include "content/props/kitchen/power_switch.h"

class RotationTween;

// As parts of the mixer's height: where a bowl stands, and the radius of the mixing bowl that fits.
inline constexpr float kMixerBowlSeat = .06f;
inline constexpr float kMixerBowlRadius = .35f;

struct MixerDesign {
    float height = 1;
    bool column_on_left = true;  // the head then lifts at local angles (0, 0, 30); otherwise at (0, 0, -30)
    Tint color = 0x62C8F5;
};

struct MixerParts {
    Object& object;
    Object& hinge;  // the head is down at local angles (0, 0, 0)
    Object& head;   // under the hinge, centred on the head; the scene gives it a collider
    Vec3 head_size;
    RotationTween& beater_spin;  // disabled
    PowerSwitch power;
};

// A stand mixer seen from the side. It stands on y = 0 with its beater over the origin; a bowl slides in from -z.
MixerParts add_stand_mixer(Object& parent, const Pose& pose, const MixerDesign& design);
