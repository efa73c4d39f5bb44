// What the player can tell from watching. Prefer a goal that stays true once reached: an impatient child's stray tap
// may finish a step before the playthrough gets to it.
#pragma once

#include "tests/playtest/target.h"

struct Condition {
    std::string description;
    std::function<bool()> holds;

    explicit operator bool() const { return holds != nullptr; }
};

Condition operator!(Condition condition);
Condition operator&&(Condition first, Condition second);
Condition operator||(Condition first, Condition second);

Condition shown(Target target);
Condition in_view(Target target);  // its middle is inside the picture
Condition touchable(Target target);
// The object of that name, hidden or not, has been shown since its scene opened.
Condition appeared(std::string name);
// No object of that name is active: also true before it first appears.
Condition gone(std::string name);
Condition scene_is(std::string name);
Condition hint_showing();
