#pragma once

#include "engine/engine.h"

namespace susuage {

// A linear move along one local axis.
inline void glide_along(Object& object, Axis axis, float value, float time, float delay = 0) {
    move_to(object, axis, value, {.time = time, .delay = delay, .ease = Ease::Linear, .local = true});
}

}  // namespace susuage
