#pragma once

#include "content/scene_indexes.h"

class World;

// Makes every scene of the game known to a launch.
void add_scenes(World& world);
