// Staging for things that tip to the left and pour.
#pragma once

#include "content/props/staging.h"

// Where the middle of a thing must be for its `spout`, measured from there, to be at `mouth` when it is tipped.
inline Vec3 pouring_place(Vec3 mouth, Vec3 spout, float tilt) { return mouth - from_euler({0, 0, tilt}) * spout; }

// For a tool that its component only tips, by `fixed_tilt`, where it stands. The child returned tips by `tilt`, and
// travels by `rise` as it does.
inline Object& add_tipping_look(Object& tool, float fixed_tilt, float tilt, Vec3 rise) {
    Object& look = tool.add_child("Model");
    every_step(tool, [=, &tool, &look] {
        const float tipped = std::max(0.f, angle_between(0, tool.local_angles().z) / fixed_tilt);
        look.set_position(tool.position() + rise * Vec3(tipped, std::sqrt(tipped), tipped));
        look.set_angles({0, 0, tipped * tilt});
    });
    return look;
}
