// What is in a bowl or a pan: round tops whose edge lies on y = 0. Give them the vessel's inner radius at that height.
// A filling that changes colour in play is best made white and coloured through its material.
#pragma once

#include "content/art/model.h"

inline constexpr Tint kBatter = 0xFCE09A;
inline constexpr Tint kMilk = 0xFFFFFF;

Model liquid_surface(float radius, Tint color);
Model swirled_batter(float radius, Tint color = kBatter);
// Batter half stirred: a spiral of `streak` through it.
Model marbled_batter(float radius, Tint color, Tint streak);
Model powder_heap(float radius, float height, Tint color = 0xFFFFFF);
// A puddle with a wavy edge: milk on batter, melting butter, a spill.
Model puddle(float radius, Tint color);
// The crown that a stream throws up where it lands.
Model splash(float radius, Tint color);
Model dough_ball(float radius, Tint color = 0xFFE9BC);
