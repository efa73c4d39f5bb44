// The stations of the patty scene.
#pragma once

#include "content/scenes/burger/meats.h"
#include "content/scenes/burger/stage.h"

namespace Burger {

inline constexpr float kMinceBowlRadius = .064f;
inline constexpr Tint kMinceBowlColor = 0x5FC6FA;
inline constexpr float kSteakPanRadius = .078f, kSteakWidth = .105f;
inline constexpr Vec3 kOffLeft{-.55f, 0, 0}, kOffRight{.55f, 0, 0};

void add_mincing(const Stage& stage, Burger_PattyManager& manager);
void add_patty_balls(const Stage& stage, Burger_PattyManager& manager);
void add_raw_steak(const Stage& stage, Burger_PattyManager& manager);
// The stove for a patty, and in its place the grill for a steak.
void add_frying(const Stage& stage, Burger_PattyManager& manager);

}  // namespace Burger
