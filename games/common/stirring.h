#pragma once

#include <optional>

#include "engine/core/object.h"

// A circling finger, seen from a point just below where it pressed, gives a spoon's or a whisk's pivot its heading.

// The point that the circling is measured from, for a press here.
Vec3 stirring_reference(Vec2 press);
// Reads the pointer into `currentPos`. If it has moved since `previousPos`, that follows it, and the world rotation
// that points the way the finger lies from `reference` comes back.
std::optional<Quat> stirring_heading(Vec3 reference, Vec2& currentPos, Vec2& previousPos);

// One step of the pivot's easing toward a heading.
void swing_toward(Object& pivot, Quat heading);
