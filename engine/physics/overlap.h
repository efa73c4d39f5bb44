#pragma once

#include "engine/physics/collider.h"

// Whether two colliders share a point, at whatever scale. Their world bounds must already be known to overlap.
bool overlap(const Collider& a, const Collider& b);
