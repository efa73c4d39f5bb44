// The parts of burgers, sandwiches and pizzas. Everything lies on y = 0, centred; long things lie along x.
#pragma once

#include "content/art/model.h"

inline constexpr Tint kGrilledBeef = 0x96512F;
inline constexpr Tint kGrilledSausage = 0xD0603A;
inline constexpr Tint kKetchup = 0xF0332E;
inline constexpr Tint kMustard = 0xFFD12E;

// Heights, as parts of the width: bottom 0.17, top 0.42, patty 0.16.
Model bun_bottom(float width);
Model bun_top(float width, int seeds = 36);
Model patty(float width, Tint color = kGrilledBeef);
Model cheese_slice(float width);  // its corners droop below y = 0

Model sausage(float length, Tint color = kGrilledSausage, bool grill_marks = true);  // 0.2 of its length thick
Model sausage_slice(float width, Tint skin = kGrilledSausage);
Model long_bun_bottom(float length);  // 0.13 of its length high
Model long_bun_top(float length);
Model french_fry(float length, Tint color = 0xFFD258);
Model sauce_zigzag(float length, float width, Tint color);

// The top of the sauce and cheese is at kPizzaTop of the width.
inline constexpr float kPizzaTop = .045f;
Model pizza_base(float width, Tint crust = 0xF2B262);
Model pizza_sauce(float pizza_width);
Model pizza_cheese(float pizza_width);  // melted
// Shreds of about `shred_length` strewn over a disc, each tipped by up to `tumble` degrees.
Model grated_cheese(float radius, int count, float shred_length, float tumble);
Model pepperoni(float width);
