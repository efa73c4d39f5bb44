// The parts of the burger's main scene, in the order in which they are played.
#pragma once

#include "content/scenes/burger/stage.h"
#include "games/burger/burger_manager.h"

namespace Burger {

inline constexpr float kTableTop = BurgerMakingMANAGER::kTable;
inline constexpr float kBunWidth = .11f;
// Heights above the table. The patty's top is where the manager lays the first topping.
inline constexpr float kOnPlate = .004f, kOnBun = .028f, kPattyFoot = .0315f;
inline constexpr int kBarPictureSize = 160;

constexpr Vec3 on_table(float x, float z = BurgerMakingMANAGER::kLane) { return {x, kTableTop, z}; }
inline constexpr StationView kCloseView{on_table(1.085f) + Vec3(0, .04f, 0), .29f, 36};

void add_story(const Stage& stage, BurgerMakingMANAGER& manager);
// What stands on the table before the bun and the patty are made.
void add_groceries(const Stage& stage, BurgerMakingMANAGER& manager);
// The bun, the patty and the plates that carry them.
void add_plates(const Stage& stage, BurgerMakingMANAGER& manager);
void add_sauce_bar(const Stage& stage, BurgerMakingMANAGER& manager);
void add_topping_bar(const Stage& stage, BurgerMakingMANAGER& manager);
void add_finale(const Stage& stage, BurgerMakingMANAGER& manager);

}  // namespace Burger
