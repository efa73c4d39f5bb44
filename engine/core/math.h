// Space is left-handed: x right, y up, z away from the viewer. Angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // sRGB, 0 to 1, alpha not premultiplied

inline constexpr float kPi = 3.14159265f;
inline constexpr float kTau = 2 * kPi;
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr Color rgb(unsigned hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

// Euler angles turn about z, then x, then y. Positive x pitches a camera down, positive y turns it right and positive
// z tips an upright jug to the viewer's left.
Quat from_euler(Vec3 degrees);
// Each angle in 0 to 360.
Vec3 to_euler(Quat rotation);
Quat turn_about(Vec3 axis, float degrees);
// The rotation whose +z is `forward`; no rotation for a zero direction.
Quat look_rotation(Vec3 forward, Vec3 up = kUp);
// The shortest signed turn from one angle to another, -180 to 180.
float angle_between(float from, float to);

// Moves `fraction` (clamped to 0..1) of the way from a value to its target.
Vec3 approach(Vec3 from, Vec3 to, float fraction);
Quat approach(Quat from, Quat to, float fraction);

// A placement relative to a parent.
struct Pose {
    Vec3 at{0};
    Vec3 angles{0};
    Vec3 scale{1};

    Mat4 matrix() const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // of length 1

    Vec3 at(float distance) const { return origin + direction * distance; }
};

inline Vec3 transform_point(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
bool is_finite(Vec3 v);
