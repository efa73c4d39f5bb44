// The places that the title screens stand in, each painted for the whole canvas.
#pragma once

#include "content/art/palette.h"
#include "engine/render/texture.h"

struct ShopLook {
    Tone wall, awning, second_stripe, tiles;
    Color floor;
};

// A shop under a striped awning, with round windows, a tiled wall and a chequered floor.
TexturePtr shop_picture(const ShopLook& look);
// A friendly night, with a smiling moon over a pumpkin patch.
TexturePtr pumpkin_patch_picture();
// A sunny park with a fence and bunting.
TexturePtr park_picture();
