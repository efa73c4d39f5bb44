#pragma once

#include "content/props/kitchen/stove.h"
#include "content/scenes/bakery/mixing_bowl.h"

class Cake_StoveIgnitor;

inline constexpr float kStoveX = 1.254f, kStoveZ = 9.055f;
inline constexpr float kStoveWidth = .95f;
// On a screen whose narrowness to 20:9 is this or less (about 2.06:1 or wider), the view over the bowl beside the stove
// leans toward the stove and shows it whole; on the narrower ones it leans away and leaves it out.
inline constexpr float kPourViewTakesStove = .18f;

StoveParts add_bakery_stove(const Bakery& bakery, Tint color);
// The stove, and the pan in which pieces of that colour are melted and poured into the bowl, which must be standing
// beside the stove by then. The knob's hint starts hidden.
Cake_StoveIgnitor& add_chocolate_station(const Bakery& bakery, const MixingBowl& bowl, Tint melt, Tint stove_color);
