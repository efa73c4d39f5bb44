/*
 * Builds transforms by multiplying each new step onto the right of the matrix, so a later call in
 * a chain acts on the shape first; the layout helpers return plain points.
 */
#include "content/art/place.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

Place Place::move(Vec3 offset) const { return glm::translate(matrix, offset); }
Place Place::pitch(float degrees) const { return glm::rotate(matrix, glm::radians(degrees), {1, 0, 0}); }
Place Place::turn(float degrees) const { return glm::rotate(matrix, glm::radians(degrees), {0, 1, 0}); }
Place Place::roll(float degrees) const { return glm::rotate(matrix, glm::radians(degrees), {0, 0, 1}); }
Place Place::scale(float x, float y, float z) const { return glm::scale(matrix, {x, y, z}); }

Place Place::upright(Vec3 direction) const {
    Vec3 y = glm::normalize(direction);
    // The cross product vanishes when y runs along z, so another reference takes over near there.
    // Its sign keeps x at +x both ways, just as it is for straight up.
    Vec3 x = glm::normalize(glm::cross(y, std::abs(y.z) < 0.95f ? Vec3(0, 0, 1) : Vec3(0, y.z > 0 ? -1 : 1, 0)));
    return matrix * Mat4(glm::mat3(x, y, glm::cross(x, y)));
}

Vec3 polar(float angle, float radius, float y) { return {radius * std::sin(angle), y, -radius * std::cos(angle)}; }

Vec3 sunflower(int index, int count, float radius, float y) {
    constexpr float kGoldenAngle = 2.39996f;
    return polar(index * kGoldenAngle, radius * std::sqrt((index + 0.5f) / count), y);
}

float Dice::operator()(float low, float high) {
    state_ = state_ * 1664525 + 1013904223;
    std::uint32_t bits = (state_ ^ (state_ >> 15)) * 0x2c1b3c6d;
    bits ^= bits >> 12;
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    return low + (high - low) * ((bits >> 8) / 16777216.f);
}
