// Eggs and butter. Everything stands on y = 0.
#pragma once

#include "content/art/model.h"

inline constexpr Tint kBrownEgg = 0xF9C795;
inline constexpr Tint kWhiteEgg = 0xFFF6E8;

Model egg(float height, Tint shell = kBrownEgg);
// The halves of an upright egg of that height, each where it is in the whole egg; their jagged edges fit together.
Model egg_shell_bottom(float height, Tint shell = kBrownEgg);
Model egg_shell_top(float height, Tint shell = kBrownEgg);
Model egg_yolk(float width);
Model cracked_egg(float width, Tint white = 0xFFF3CE);   // a yolk in its pool of white
Model egg_cup(float egg_height, Tint color = 0x7CD0FF);  // the egg's foot rests at 0.25 of its height

// Six hollows in two rows of three, the last `eggs` of them filled. Hollows 0 to 2 are the front row.
Model egg_box(float egg_height, int eggs = 6, Tint color = 0x8EDB9C);
// Where the foot of an egg in that hollow is.
Vec3 egg_box_hollow(float egg_height, int index);

Model butter_block(float length);
Model butter_dish(float width);  // a block and two pats on a plate
