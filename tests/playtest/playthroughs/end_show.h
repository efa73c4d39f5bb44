// What the end shows of several dishes share.
#pragma once

#include "tests/playtest/player.h"

// Once the chef of the end show (at the path `chef`) stands in her place, she stays whole in the picture for `seconds`:
// long enough for the camera to swing there and back.
void watch_the_chef(Player& player, const std::string& chef, double seconds);
