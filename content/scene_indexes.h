#pragma once

// Build indexes; the splash is 0.
inline constexpr int kMainMenuSceneIndex = 1;
inline constexpr int kHubSceneIndex = 2;
