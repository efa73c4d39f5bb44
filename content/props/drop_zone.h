// Volumes that catch what is carried into them, and no touches.
#pragma once

#include "engine/physics/collider.h"

BoxCollider& make_drop_zone(Object& object, Vec3 size, Vec3 centre = Vec3(0));
// For tools that know their target by its tag.
BoxCollider& make_drop_zone(Object& object, const char* tag, Vec3 size, Vec3 centre = Vec3(0));
