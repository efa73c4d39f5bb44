/*
 * Converts between Euler angles, quaternions and matrices, and eases values towards a target. The
 * trigonometry for reading angles back runs in double, and degenerate input such as a zero axis or
 * direction yields no rotation instead of NaN.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace {

float wrapped(double radians) {
    double degrees = glm::degrees(radians);
    // Rounding noise just under zero must not read back as 360.
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quat turn_about(Vec3 axis, float degrees) {
    float length = glm::length(axis);
    return length > 0 ? glm::angleAxis(glm::radians(degrees), axis / length) : kNoRotation;
}

Quat from_euler(Vec3 degrees) {
    return turn_about({0, 1, 0}, degrees.y) * turn_about({1, 0, 0}, degrees.x) * turn_about({0, 0, 1}, degrees.z);
}

Vec3 to_euler(Quat rotation) {
    glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The length of the forward axis on the ground plane, which is the cosine of the pitch. Pitch
    // therefore reads back within 90 degrees of level: 100 about x returns as x 80, y 180, z 180.
    double level = std::hypot(m[2][0], m[2][2]);
    double pitch = std::atan2(-m[2][1], level);
    // Looking straight up or down, y and z turn about one axis: y takes it all.
    if (level < 1e-5) return {wrapped(pitch), wrapped(std::atan2(-m[0][2], m[0][0])), 0};
    return {wrapped(pitch), wrapped(std::atan2(m[2][0], m[2][2])), wrapped(std::atan2(m[0][1], m[1][1]))};
}

Quat look_rotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-20f) return kNoRotation;
    Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // When `up` is parallel to `forward` the cross product vanishes and another up steps in: for
    // (0, 1, 0) it is (0, 0, -1), which gives x = (1, 0, 0).
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, -z.y) + Vec3(0, z.x, 0) : kUp, z);
    x = glm::normalize(x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float angle_between(float from, float to) {
    // fmod keeps the sign of the difference, so both ends need folding: 350 to 10 gives -340, then
    // 20.
    float turn = std::fmod(to - from, 360.f);
    if (turn > 180) return turn - 360;
    return turn < -180 ? turn + 360 : turn;
}

Vec3 approach(Vec3 from, Vec3 to, float fraction) { return from + (to - from) * std::clamp(fraction, 0.f, 1.f); }

Quat approach(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, std::clamp(fraction, 0.f, 1.f)));
}

Mat4 Pose::matrix() const {
    Mat4 m = glm::mat4_cast(from_euler(angles));
    // Scaling the columns applies the scale before the turn, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) m[axis] *= scale[axis];
    m[3] = Vec4(at, 1);
    return m;
}

bool is_finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
