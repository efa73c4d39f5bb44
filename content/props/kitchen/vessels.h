// Bowls, plates and things to pour from. Everything stands on y = 0, centred, with its front to -z.
#pragma once

#include "content/art/model.h"

// A bowl's measures, as parts of its radius.
inline constexpr float kBowlHeight = .84f;
inline constexpr float kBowlFloor = .14f;

Model mixing_bowl(float radius, Tint color = 0xFF7A9F);  // spotted, with a face
Model small_bowl(float radius, Tint color = 0xB896FF);
// The radius for a filling at height `y` in any of these bowls.
float bowl_inner_radius(float radius, float y);

inline constexpr float kPlateFloor = .055f;  // as a part of its radius
Model plate(float radius, Tint color = 0xFFFFFF);

// The handle is on the right and the spout on the left, so a positive z angle pours.
Model jug(float height, Tint color = 0x62BEFA);  // with a cow on it
Vec3 jug_spout(float height);
Model cup(float height, Tint color = 0xFFD04D);  // a filling of radius 0.46 of its height fits near the rim
Vec3 cup_lip(float height);
