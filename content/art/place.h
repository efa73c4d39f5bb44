// Where a shape goes within a model, and small functions for laying shapes out.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

// Read a chain from the outside in: at(0, 1, 0).roll(20).scale(2) is a doubled shape, tipped over, standing at y = 1.
struct Place {
    Mat4 matrix{1};

    Place() = default;
    Place(const Mat4& m) : matrix(m) {}

    Place move(Vec3 offset) const;
    Place move(float x, float y, float z) const { return move({x, y, z}); }
    Place pitch(float degrees) const;              // about x: positive leans the top away from the viewer
    Place turn(float degrees) const;               // about y: positive swings the front to the viewer's left
    Place roll(float degrees) const;               // about z: positive leans the top to the viewer's left
    Place upright(Vec3 direction) const;           // points the shape's +y along `direction`
    Place scale(float x, float y, float z) const;  // a negative factor mirrors
    Place scale(float factor) const { return scale(factor, factor, factor); }

    Place operator*(const Place& inner) const { return matrix * inner.matrix; }
    Vec3 operator()(Vec3 point) const { return transform_point(matrix, point); }
};

inline Place at(Vec3 position = Vec3(0)) { return Place().move(position); }
inline Place at(float x, float y, float z) { return at(Vec3(x, y, z)); }

// A point round the y axis. The angle is in radians: 0 is the front (-z), and it grows towards the viewer's right.
Vec3 polar(float angle, float radius, float y = 0);

// Point `index` of `count` spread evenly over a level disc, like the seeds of a sunflower.
Vec3 sunflower(int index, int count, float radius, float y = 0);

// 0 before `from`, 1 after `to`, and a soft ramp between.
inline float ramp(float from, float to, float x) { return glm::smoothstep(from, to, x); }

// Repeatable irregularity for models; it leaves the game's own random stream alone.
class Dice {
public:
    explicit Dice(std::uint32_t seed = 1) : state_(seed) {}
    float operator()(float low, float high);
    float spread(float reach) { return (*this)(-reach, reach); }

private:
    std::uint32_t state_;
};
