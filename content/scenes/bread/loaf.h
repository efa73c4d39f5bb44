#pragma once

#include "content/scenes/dough_kitchen/dough_kitchen.h"
#include "games/donut_bread/bread_maker.h"

inline constexpr Tint kBreadDough = 0xFFEDC4;

// The loaf from the greasing of its pan, through the oven, to the table.
void add_loaf(const DoughKitchen& kitchen, MANAGER_BreadMaker& manager);
