// Pans and tins. Everything stands on y = 0, centred on its hollow; the measures are parts of the radius.
#pragma once

#include "content/art/model.h"

inline constexpr Tint kSteel = 0xC9D6F0;
inline constexpr Tint kIron = 0x6B5A86;

inline constexpr float kPanFloor = .06f;  // also of the pots and the tin
inline constexpr float kPanHeight = .3f;
inline constexpr float kPotHeight = .95f;
inline constexpr float kPotInnerRadius = .92f;  // also of the tin

// The flat of the pan reaches 0.8 of its radius. Its handle points to the right.
Model frying_pan(float radius, Tint color = 0xFF6F7D);
Model pot(float radius, Tint color = 0xFF9F4A);  // two handles and a face
Model pot_lid(float radius, Tint color = 0xFF9F4A);
Model cake_tin(float radius, float height, Tint color = 0x8FD0F5);

// Its floor is at 0.25 of its height.
Model tray(Vec3 size, Tint color = kSteel);
Model chopping_board(Vec3 size, Tint color = 0xFBD9A0);
