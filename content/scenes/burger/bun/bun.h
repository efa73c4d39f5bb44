// The stations of the bun scene, in the order in which they are played.
#pragma once

#include "content/scenes/burger/stage.h"
#include "games/burger/bun_manager.h"

namespace Burger {

inline constexpr float kBowlRadius = .072f;
inline constexpr Vec3 kMixingPlace = on_counter(1.03f);
inline constexpr float kMilkLevel = .037f;  // in the bowl
inline constexpr Tint kDough = 0xFFE6B4;
inline constexpr Vec3 kFromTheRight{.4f, 0, 0};

// `contents` is the object in the bowl that holds whatever is still unmixed.
void add_ingredients(const Stage& stage, BunMakingManager& manager, Object& contents);
void add_eggs(const Stage& stage, BunMakingManager& manager, Object& contents);
// Returns the dough that the blender makes.
Object& add_blender_station(const Stage& stage, BunMakingManager& manager, Object& contents);
void add_rise(const Stage& stage, BunMakingManager& manager);
// The dough balls and their oil.
void add_tray(const Stage& stage, BunMakingManager& manager, Object& dough);
void add_oven_station(const Stage& stage, BunMakingManager& manager);

}  // namespace Burger
