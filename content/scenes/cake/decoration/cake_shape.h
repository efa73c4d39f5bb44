// The baked cake on its stand. Its size suits the distances at which a piece of fruit tips over the edge.
#pragma once

#include "content/art/model.h"
#include "engine/core/object.h"

inline constexpr float kCakeRadius = 0.452f;
inline constexpr float kCakeHeight = 0.37f;
inline constexpr float kCakeShoulder = 0.054f;
inline constexpr float kStandHeight = 0.29f;

// In the world. The cake's middle is on the camera's anchor.
inline constexpr Vec3 kCakeFoot{10.13f, -0.3f - kCakeHeight / 2, -0.08f};
inline constexpr Vec3 kCakeTop{kCakeFoot.x, kCakeFoot.y + kCakeHeight, kCakeFoot.z};
inline constexpr Vec3 kTablePlace{kCakeFoot.x, kCakeFoot.y - kStandHeight, kCakeFoot.z};
// As the photo mode poses it.
inline constexpr Vec3 kCakeFacingFront{0, 180, 0};

// Its texture is the cake flattened: the top in the middle and the side as a ring round it, so a stroke meets no seam.
Shape cake_shape();
// "CakeParent", hidden, with its origin at its foot, in the flavour of this visit and coated with `frosting`.
Object& add_cake(Object& root, const TexturePtr& frosting);
