#pragma once

#include "content/scenes/bakery/mixing_bowl.h"

// The milk, the sugar and the melted butter, one after another, and then `next`. Showing the object returned starts
// the first.
Object& add_containers(const Bakery& bakery, const MixingBowl& bowl, Object& next);
