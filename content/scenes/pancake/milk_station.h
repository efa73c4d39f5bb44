#pragma once

#include "content/scenes/bakery/mixing_bowl.h"

class PanCake_Manager;

// The hidden milk carton, which takes the bowl off the scales when it is shown.
Object& add_milk_station(const Bakery& bakery, PanCake_Manager& manager, const MixingBowl& bowl);
