// The way from launch to a level, which every dish's playthrough begins with.
#pragma once

#include "tests/playtest/playthrough.h"

Condition at_hub();

// From launch or the main menu to the hub, once its cards have come to rest.
void open_hub(Player& player);
// Turns the hub's pages until the card of that level, counted from 1, is in full view.
void find_card(Player& player, int level);
// From launch, the main menu or the hub until the level's scene has opened. The trace is forgotten then.
void open_level(Player& player, int level);

// From launch, the main menu or the hub to the bakery, which offers the cake's flavours and the loaf.
void open_bakery(Player& player);
// Taps a card or button there with no stray pokes first, since any of them could open a cake.
void choose_in_bakery(Player& player, const Target& card);
// From launch, the main menu or the hub until the bread's scene has opened. The trace is forgotten then.
void open_bread(Player& player);
