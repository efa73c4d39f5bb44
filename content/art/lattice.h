// What the shape builders share.
#pragma once

#include "content/art/shapes.h"

namespace lattice {

// The direction of `v`, or `fallback` when it has none.
Vec3 unit_or(Vec3 v, Vec3 fallback);
// The seam of a round shape lies at its back.
inline float angle_of(float u) { return (u - .5f) * kTau; }
// The base of every shape: a lattice of points, with normals from its neighbours.
Shape grid(int columns, int rows, bool closed, const std::function<Vec3(int, int)>& point);

}  // namespace lattice
