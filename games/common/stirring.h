#pragma once

#include <optional>

#include "engine/core/object.h"

// Turns a circling finger into a heading for the pivot that carries a spoon or a whisk.
class Stirring {
public:
    // At the press. The circle's middle is taken to be just below it.
    void begin();
    // The world rotation that points where the finger is, if the finger has moved since the last call.
    std::optional<Quat> new_heading();

private:
    Vec2 middle_{0};
    Vec2 last_{0};
};

// One step of the pivot's easing toward a heading.
void swing_toward(Object& pivot, Quat heading);
