#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/collider.h"

// The Bullet shape of some solid colliders, around the position and rotation of `frame` and enlarged by `scale`.
class BodyShape {
public:
    BodyShape(const std::vector<const Collider*>& colliders, const Object& frame, float scale, bool falls);

    btCollisionShape* get() { return whole_; }

private:
    btCollisionShape& shape_of(const Collider& collider, Vec3 scale, bool falls);

    std::vector<std::unique_ptr<btTriangleMesh>> triangles_;
    std::vector<std::unique_ptr<btCollisionShape>> parts_;
    btCollisionShape* whole_ = nullptr;
};
