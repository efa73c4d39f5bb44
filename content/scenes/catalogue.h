#pragma once

class World;

// Build indexes; the splash is 0.
inline constexpr int kMainMenuSceneIndex = 1;
inline constexpr int kHubSceneIndex = 2;

// Makes every scene of the game known to a launch.
void add_scenes(World& world);
