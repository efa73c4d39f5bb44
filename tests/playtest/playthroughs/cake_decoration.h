#pragma once

#include "tests/playtest/player.h"

// From the moment the cake is baked, through every side bar, the photo mode and the end show, to the hub.
void decorate_cake(Player& player);
