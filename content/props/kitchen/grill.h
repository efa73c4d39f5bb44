#pragma once

#include "content/art/tint.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

// The top of the grate, as a part of the grill's width. Food fits within 0.85 of its width and depth.
inline constexpr float kGrillHeight = .34f;

struct GrillParts {
    Object& object;
    MaterialPtr glow;  // over the coals: its "_Color" is white, with an alpha from 0 (cold, as it starts) to 1
};

// A charcoal grill for the worktop, 0.7 as deep as it is wide. It stands on y = 0, centred, with its face to -z.
GrillParts add_grill(Object& parent, const Pose& pose, float width, Tint color = 0xFF6F6A);
