// Things that fill the edges of a picture. Everything stands on y = 0, centred, with its front to -z.
#pragma once

#include "content/art/model.h"

enum class JarFilling { Sweets, Cookies, Honey };

Model jar(float height, JarFilling filling, Tint lid);
Model potted_plant(float height, Tint pot = 0xFF9A6B);
Model utensil_pot(float height, Tint color = 0xFFD04D);
Model fruit_bowl(float radius, Tint color = 0xB896FF);
Model sprinkle_bowl(float radius, Tint color = 0xFFD04D);
Model doily(float radius, Tint checks = 0x52BDF5);
Model place_mat(Vec2 size, Tint checks = 0xFF8FB2);

// Two clusters of props with their shadows, left and right of a clear place `clear_width` wide, in about 5,000
// triangles. `prop_height` is that of the tallest; they reach 0.7 of it before and behind z = 0, and 1.2 sideways. Each
// `variant` picks other props; `sides` may leave the right-hand cluster out.
enum class DressedSides { Both, Left };
Model station_dressing(float clear_width, float prop_height, int variant = 0, DressedSides sides = DressedSides::Both);
