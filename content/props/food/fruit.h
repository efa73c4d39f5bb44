// Fruit, standing on y = 0. Slices lie flat.
#pragma once

#include "content/art/model.h"

Model strawberry(float height);      // tip down, with its leaves
Model strawberry_tip(float height);  // hulled and tip up, as it sits on a cake
Model cherry(float width);
Model blueberry(float width);
Model raspberry(float width, Tint color = 0xF2406E);
Model grape(float width, Tint color = 0x9B5FD6);
Model apple(float width, Tint color = 0xF5383F);  // without its stalk
Model apple_stalk(float height);                  // with a leaf
Model orange_slice(float width);
Model kiwi_slice(float width);
Model banana_slice(float width);

// The skin of an apple 1 wide, for coats of candy and for colliders.
Shape apple_shape(int sides = 24);
Profile apple_profile(int rounding);
// A round slice 1 wide with `face` painted on both sides.
Model round_slice(const TexturePtr& face, Tint skin, float thickness);
