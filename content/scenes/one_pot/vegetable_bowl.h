#pragma once

#include "content/scenes/diner/diner.h"

// From beside the stove to out of the widest picture.
inline constexpr Vec3 kOffToTheRight{2, 0, 0};

// A hidden bowl under the step's holder. Its vegetables tumble into the pan, and hop there while `cooking` is shown.
Object& add_vegetable_bowl(const Diner& diner, Object& holder, Object& pan, Object& cooking);
