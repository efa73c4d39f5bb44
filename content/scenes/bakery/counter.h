#pragma once

#include "content/props/kitchen/room.h"
#include "content/scenes/bakery/bakery.h"

// The room and the long counter, dressed at the stove and at the mixing place, and with a doily beside the stove where
// the mixing bowl waits there, and with the flour bag clear of the views of a tray that waits between them. The oven
// goes in the gap below the stove.
void add_counter(const Bakery& bakery, const KitchenTheme& theme, bool bowl_beside_stove, bool tray_on_counter);

inline constexpr float kKitchenFloor = -3;
inline constexpr float kOvenX = 1.835f;
inline constexpr Vec3 kOvenSize{2.2f, 2.1f, 1.6f};
