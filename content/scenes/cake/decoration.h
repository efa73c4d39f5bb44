#pragma once

#include "content/scenes/bakery/bakery.h"

class Cake_Manager;

// The level from the moment the cake is baked: the party table, the five side bars, the photo mode and the end show.
// It wires every field of the manager but the camera rig's and `bakingPan`.
void add_decoration(const Bakery& bakery, Cake_Manager& manager);
