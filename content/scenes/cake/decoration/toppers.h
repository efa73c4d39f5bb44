#pragma once

#include "content/art/model.h"

// One of eight decorations for the middle of the cake's top. It stands on y = 0 and is at most 0.5 high.
Model topper(int index);
