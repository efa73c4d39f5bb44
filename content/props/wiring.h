// Joins props to the components that drive them.
#pragma once

#include "content/props/kitchen/power_switch.h"
#include "games/common/two_press_switch.h"

// Gives the switch its lit and unlit faces.
void wire_faces(TwoPressSwitch& knob, const PowerSwitch& look);
// Gives the knob its two faces and a collider that a small finger can find.
void wire_knob(TwoPressSwitch& knob, const PowerSwitch& look);
