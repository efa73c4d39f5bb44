#pragma once

#include "content/art/model.h"

inline constexpr float kTopperHeight = 0.5f;  // at most

// One of eight decorations for the middle of the cake's top. It stands on y = 0.
Model topper(int index);
