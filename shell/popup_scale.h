#pragma once

#include "engine/tween/tween.h"

// Popups grow and shrink on real time, so that they move while the game is frozen.
inline void scale_popup(Object& popup, float scale) {
    stop_tweens(popup);  // one given to the hidden popup would wait, and then overrule this one
    scale_to(popup, Vec3(scale), {.time = 0.2f, .ease = Ease::Linear, .local = true, .real_time = true});
}
