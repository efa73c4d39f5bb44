#pragma once

#include "engine/core/math.h"

// The pose of a camera that looks down on `target` from the front.
inline Pose viewpoint(Vec3 target, float distance, float pitch, float yaw = 0) {
    const Vec3 angles{pitch, yaw, 0};
    return {target - from_euler(angles) * Vec3(0, 0, distance), angles};
}

// A camera's place at a station, by what it looks at.
struct StationView {
    Vec3 target;
    float distance, pitch;

    Pose pose() const { return viewpoint(target, distance, pitch); }
};
