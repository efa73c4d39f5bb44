#pragma once

#include <cmath>

#include "engine/physics/collider.h"

inline constexpr int kUntouchableLayer = 2;

struct RayHit {
    Ref<Object> object;  // the collider's own
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
    Vec2 uv{0};  // on a mesh collider
};

// The nearest enabled collider along the ray, triggers included, layer 2 skipped.
std::optional<RayHit> ray_cast(const Ray& ray, float max_distance = INFINITY);

// A rectangle in its object's xy plane that only the 2D ray cast sees.
class FlatCollider : public Component {
public:
    explicit FlatCollider(Vec2 rectangle = Vec2(1)) : size(rectangle) {}

    Vec2 size;
};

// Where a ray in the xy plane first meets a flat collider, whatever its depth.
std::optional<Vec2> ray_cast_2d(Vec2 origin, Vec2 direction);
