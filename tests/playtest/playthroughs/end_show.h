// What the end shows of several dishes share.
#pragma once

#include "tests/playtest/player.h"

// Every part that shows of the object at `path` lies inside the picture. False while there is no such object.
Condition whole_in_picture(std::string path);

// Once the chef of the end show (at the path `chef`) stands in her place, she stays whole in the picture for `seconds`:
// long enough for the camera to swing there and back.
void watch_the_chef(Player& player, const std::string& chef, double seconds);
