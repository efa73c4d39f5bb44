// The steps that the cake, the cupcakes and the pancake have in common.
#pragma once

#include "tests/playtest/player.h"

void melt_chocolate(Player& player);
// `next` is the object that the last egg brings.
void crack_eggs(Player& player, const std::string& next);
void sift_and_whisk(Player& player);
void bake_in_oven(Player& player, const std::string& pan);
