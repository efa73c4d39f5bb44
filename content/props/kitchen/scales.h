#pragma once

#include "content/art/tint.h"
#include "engine/core/object.h"

// Where a bowl stands on the scales, as a part of their width.
inline constexpr float kScalesHeight = .62f;

struct ScalesParts {
    Object& object;
    Object& needle;  // points up; local z angles from 120 (empty, as it starts) to -120 cover the dial
};

// Kitchen scales standing on y = 0, centred, with the dial to -z. Their plate is as wide as they are.
ScalesParts add_scales(Object& parent, const Pose& pose, float width, Tint color = 0x5FD3C0);
