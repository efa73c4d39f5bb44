#pragma once

#include "content/props/kitchen/oven.h"
#include "content/scenes/bakery/bakery.h"

class SwipeOvenButton;
class SwipeOvenDoor;
class SwipeOvenPan;

// The oven below the stove. The components go on its door and its switch.
OvenParts add_bakery_oven(const Bakery& bakery, Tint color);
// Wires the three to one another and to the oven, with their colliders and hints. The pan brings its own collider.
void wire_oven(const Bakery& bakery, const OvenParts& oven, SwipeOvenPan& pan, SwipeOvenDoor& door,
               SwipeOvenButton& button);
