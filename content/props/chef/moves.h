// How a chef stands and moves.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace chef {

// Angles as for the arm on the viewer's right, hanging down: z lifts it sideways, x forwards, and y then swings it in.
struct Arm {
    Vec3 shoulder{0, 0, 28};
    Vec3 elbow{18, 0, -8};
};

struct Posture {
    Vec3 shift{0};  // of the hips
    Vec3 body{0};
    Vec3 head{0};
    Arm left, right;
    Vec3 left_leg{0}, right_leg{0};  // likewise as for the right one
};

// A loop through evenly spaced postures.
struct Move {
    const char* name;
    float seconds;
    std::vector<Posture> postures;
};

// The first is the one to start in.
std::vector<Move> all_moves();
Posture waving();

// Turns angles given for the right into those for `side`, -1 or 1.
inline Vec3 for_side(Vec3 angles, float side) { return angles * Vec3(1, side, side); }

}  // namespace chef
