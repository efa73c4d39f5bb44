// A collider takes the touches that fall on it and answers ray casts. Two that overlap, one of them a trigger and one
// with a rigid body on its object or an ancestor, report enter and exit to both their objects. Switching one on inside
// the other is an enter; switching one off is no exit. One that is not a trigger is solid to falling bodies.
#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/render/mesh.h"

class RigidBody;
struct ColliderRecord;

struct Box {
    Vec3 center{0};
    Vec3 size{1};
};

// Where a ray meets a shape, in multiples of the ray's direction.
struct ShapeHit {
    float distance = 0;
    Vec2 uv{0};
};

class Collider : public Component {
public:
    bool is_trigger = false;

    Collider& as_trigger();
    RigidBody* body() const;

    // The shape, in its object's own space.
    virtual Box bounds() const = 0;
    virtual Vec3 farthest_point(Vec3 direction) const = 0;
    // A ray that starts inside misses. Its direction need not be of length 1.
    virtual std::optional<ShapeHit> intersect(const Ray& ray) const = 0;

    void on_enabled() override;
    void on_disabled() override;
    void on_moved() override;

private:
    friend class CollisionSpace;

    ColliderRecord* record_ = nullptr;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : box_{center, size} {}

    void set_center(Vec3 center);
    void set_size(Vec3 size);

    Box bounds() const override { return box_; }
    Vec3 farthest_point(Vec3 direction) const override;
    std::optional<ShapeHit> intersect(const Ray& ray) const override;

private:
    Box box_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : radius_(radius), center_(center) {}

    Box bounds() const override { return {center_, Vec3(2 * radius_)}; }
    Vec3 farthest_point(Vec3 direction) const override;
    std::optional<ShapeHit> intersect(const Ray& ray) const override;

private:
    float radius_;
    Vec3 center_;
};
