#pragma once

#include "content/art/tint.h"
#include "content/props/pouring.h"
#include "content/scenes/bakery/bakery.h"

class BatterBowl;

inline constexpr float kMixingBowlRadius = .46f;
inline constexpr float kIngredientLevel = .22f;  // above the bowl's foot, where poured things come to lie
inline constexpr float kBatterLevel = .29f;
inline constexpr Vec3 kBowlBesideStove{-.8f, kCounterTop, 9.05f};

struct MixingBowl {
    Object& object;
    Object& ingredients;  // whatever lies in it unmixed, until the whisk's first stroke hides this
};

MixingBowl add_mixing_bowl(const Bakery& bakery, Vec3 at, Tint color);

// Gives the bowl's component its batter, its collider and the stream that lands on `landing`, with a hint that leads
// the bowl to `target`.
void wire_batter_bowl(const Bakery& bakery, BatterBowl& bowl, Tint batter, Object& landing, Object& target);
