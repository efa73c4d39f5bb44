#pragma once

#include "content/scenes/dough_kitchen/baking.h"
#include "content/scenes/dough_kitchen/dough_kitchen.h"
#include "games/donut_bread/bread_maker.h"

inline constexpr Tint kBreadDough = 0xFFEDC4;
// Where the dough rises, the pan is greased and the loaf is served.
inline constexpr StationView kPanView{{kPanX, .75f, 0}, 4.5f, 35};

// The loaf from the greasing of its pan, through the oven, to the table.
void add_loaf(const DoughKitchen& kitchen, MANAGER_BreadMaker& manager);
