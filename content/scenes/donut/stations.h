// The stations of the donut kitchen, from left to right: the fryer, the donut machine, the piping bag, the bowl, the
// mixer, the tray and the oven. Decorating is at a party table of its own.
#pragma once

#include "content/scenes/dough_kitchen/dough_kitchen.h"
#include "games/donut_bread/donut_maker.h"

inline constexpr float kBagX = -13, kMachineX = -27, kFryerX = -40;
inline constexpr Tint kDonutBatter = 0xFFE6A6;

void add_mixing(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager);
void add_bag_filling(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager);
void add_oven_path(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager);
void add_machine_path(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager);
void add_fryer_path(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager);
void add_party(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager);
