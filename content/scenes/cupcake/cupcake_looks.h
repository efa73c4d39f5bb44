// Everything that goes into a cupcake or onto it. Each stands on y = 0.
#pragma once

#include "content/art/model.h"

inline constexpr float kCupWidth = .4f;
inline constexpr float kSpongeTop = kCupWidth * .72f;
inline constexpr float kCreamHeight = .24f;
inline constexpr Tint kCupcakeBatter = 0xEBB878;

std::vector<Model> cupcake_liners();
std::vector<Model> cupcake_creams();
std::vector<Model> cupcake_fruits();
// On picks long enough to be seen above the cream.
std::vector<Model> cupcake_decorations();
// A tin for cups at those places.
Model cupcake_tray(const std::vector<Vec3>& places);
