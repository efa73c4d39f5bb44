// What the end shows of several dishes share.
#pragma once

#include "tests/playtest/player.h"

// Once the chef of the end show (at the path `chef`) stands in her place, for `seconds` (long enough for the camera to
// swing there and back) she stays whole in the picture, nothing drawn in front of her hides her face, and the cheer
// of the done popup covers no part of her head or hat.
void watch_the_chef(Player& player, const std::string& chef, double seconds);
