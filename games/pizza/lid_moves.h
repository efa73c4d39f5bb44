#pragma once

#include "engine/tween/tween.h"

// A lid goes on or comes off in two moves of half a second.
inline void move_lid(Object& lid, Vec3 by_way_of, Vec3 to) {
    glide(lid, by_way_of, 0.5f);
    glide(lid, to, 0.5f, Ease::Linear, 0.5f);
}
