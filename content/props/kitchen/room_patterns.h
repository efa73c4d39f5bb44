// The repeating pictures on a kitchen's big surfaces.
#pragma once

#include "content/art/tint.h"
#include "engine/render/texture.h"

TexturePtr wallpaper_pattern(Tint color);  // square: two stripes, with hearts between
TexturePtr wall_tile_pattern(Tint color);  // two tiles wide and the whole four rows high
TexturePtr plank_pattern(Tint color);      // twice as wide as deep: four planks
TexturePtr floor_pattern(Tint color);      // square: four chequers
