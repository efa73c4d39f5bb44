// Hand tools. The long ones stand upright with their working end on y = 0, so they turn about that end.
#pragma once

#include "content/art/model.h"

inline constexpr Tint kBeech = 0xEDB577;

Model whisk(float length, Tint handle = 0xA27BF5);
Model wooden_spoon(float length, Tint color = kBeech);  // the hollow faces the viewer
Model spatula(float length, Tint blade = 0xFF7FA5);
Model knife(float length, Tint handle = 0xFF9F4A);  // the edge is on the left
Model piping_bag(float length, Tint color = 0xFFD957);
Model rolling_pin(float length, Tint handles = 0xFF7FA5);  // lying along x

// The net's lowest point is on y = 0 and the rim at 0.6 of the radius; the handle points to the right.
Model sieve(float radius, Tint color = 0x5BD0C0);
