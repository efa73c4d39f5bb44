#pragma once

#include "content/scenes/bakery/mixing_bowl.h"

class Cake_Egg;

struct Eggs {
    Cake_Egg& first;
    Cake_Egg& second;
};

// Two eggs in their cups, left of the mixing place. They wait for the bowl to arrive there, and then show `next`.
Eggs add_eggs(const Bakery& bakery, const MixingBowl& bowl, Object& next);
