// What goes on a cake. Everything stands on y = 0.
#pragma once

#include "content/art/model.h"

inline constexpr Tint kWhippedCream = 0xFFFCF6;
inline constexpr Tint kChocolate = 0x8A4A2C;

Model cream_rosette(float width, Tint color = kWhippedCream);  // one piped star; 450 triangles
Model sprinkle(float length, Tint color);                      // lying along x, centred on the origin
Model sugar_pearl(float width, Tint color);
Model candy_star(float width, Tint color = 0xFFCE33);  // upright, facing the viewer
Model candy_heart(float width, Tint color = 0xFF5C8A);
Model macaron(float width, Tint color);
Model cookie(float width);
Model lollipop(float height, Tint color);
Model candle(float height, Tint stripes);  // lit
Model chocolate_piece(float width, Tint color = kChocolate);
Model chocolate_bar(float length, Tint wrapper = 0xFF5C8A);  // half unwrapped, lying along x

// A tall coil of cream, about 1.8 wide and 1.6 high, to paint or to strew with sprinkles.
Shape swirl_shape(int steps = 56, int sides = 24);
// A round cake with a soft shoulder, mapped from above.
Shape cake_tier(float radius, float height, int sides = 48);
// Icing over the top of a cake_tier of this radius and height, with drips up to `drop` long down its side.
Shape drip_glaze(float radius, float height, float drop, int drips = 14);

Tint candy_color(int index);
// Strews `count` sprinkles over the parts of `surface` that face upwards; the surface itself is not added.
void strew_sprinkles(Model& model, const Mesh& surface, const Place& place, int count, float length);
