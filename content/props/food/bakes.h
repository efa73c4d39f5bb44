// What comes out of the oven and the pan. Everything stands on y = 0, centred.
#pragma once

#include "content/art/model.h"

inline constexpr Tint kCrust = 0xEDA354;
inline constexpr Tint kCrumb = 0xFFE3A8;

// A liner is 0.5 of its width high; the sponge rises from it to 0.75.
Model cupcake_liner(float width, Tint color = 0x5FC6FA);
Model cupcake_sponge(float liner_width, Tint color = 0xF2B262);

inline constexpr float kPancakeThickness = .11f;  // as a part of its width
Model pancake(float width);

Model donut(float width, Tint crust = kCrust);
Model glazed_donut(float width, Tint glaze, int sprinkles = 50);
// Both 1 wide and 0.37 high, the glaze where it lies on the ring, mapped from above.
Shape donut_shape();
Shape donut_glaze_shape();

Model bread_loaf(float length, Tint crust = kCrust);  // lying along x
Model bread_slice(float width);                       // upright, facing the viewer

// The sugar coat of an `apple` of the same width, dipped to its shoulder, with a pool at its foot.
Model candy_coat(float apple_width, Tint color);
Model candy_stick(float length, Tint stripes = 0xFF7FA5);
// Lays a picture over the front of that coat.
Model candy_face(float apple_width, TexturePtr picture);
