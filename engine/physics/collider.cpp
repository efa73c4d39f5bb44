/*
 * Keeps enabled colliders registered in the CollisionSpace and gives boxes and spheres their
 * geometry. Changes to a box are reported through on_moved. The ray tests expect the ray in the
 * same space as the shape and give distances in multiples of the ray direction's length.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_space.h"
#include "engine/physics/rigid_body.h"

Collider& Collider::as_trigger() {
    is_trigger = true;
    return *this;
}

// Takes the nearest enabled body on this object or above it; a disabled one is passed over and the
// search goes on upward.
RigidBody* Collider::body() const {
    for (Object* holder = &object(); holder; holder = holder->parent()) {
        RigidBody* found = holder->get<RigidBody>();
        if (found && found->is_enabled()) return found;
    }
    return nullptr;
}

void Collider::on_enabled() { world().system<CollisionSpace>().add(*this); }
void Collider::on_disabled() { world().system<CollisionSpace>().remove(*this); }

void Collider::on_moved() {
    if (record_) world().system<CollisionSpace>().note_change(*record_);
}

void BoxCollider::set_center(Vec3 center) {
    box_.center = center;
    on_moved();
}

void BoxCollider::set_size(Vec3 size) {
    box_.size = size;
    on_moved();
}

Vec3 BoxCollider::farthest_point(Vec3 direction) const {
    // The step gives 0 or 1 per axis, with zero counting as positive: direction (1, -2, 0) picks
    // the corner at (0.5, -0.5, 0.5) times the size.
    return box_.center + (glm::step(Vec3(0), direction) - 0.5f) * box_.size;
}

std::optional<ShapeHit> BoxCollider::intersect(const Ray& ray) const {
    float enter = -INFINITY, leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        float offset = box_.center[axis] - ray.origin[axis], half = box_.size[axis] / 2;
        // A ray parallel to these two faces never crosses them, so it either misses or is
        // unlimited on this axis. This also avoids dividing by zero.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > half) return std::nullopt;
            continue;
        }
        float a = (offset - half) / ray.direction[axis], b = (offset + half) / ray.direction[axis];
        // The ray is in the box only while between all three pairs of faces, hence the latest
        // entry and the earliest exit. With offset 5, half 1 and direction 1, this axis gives 4 to
        // 6.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // A negative entry means that the ray starts inside the box or past it, and neither counts as
    // a hit.
    if (enter < 0 || enter > leave) return std::nullopt;
    return ShapeHit{enter};
}

Vec3 SphereCollider::farthest_point(Vec3 direction) const {
    float length = glm::length(direction);
    return length > 0 ? center_ + direction * (radius_ / length) : center_;
}

std::optional<ShapeHit> SphereCollider::intersect(const Ray& ray) const {
    float rate = glm::dot(ray.direction, ray.direction);
    float closest = glm::dot(center_ - ray.origin, ray.direction) / rate;
    Vec3 miss = ray.at(closest) - center_;
    float inside = radius_ * radius_ - glm::dot(miss, miss);
    if (inside < 0) return std::nullopt;
    // Steps back from the closest point by half the chord. For radius 1, a centre 5 ahead and a
    // direction of length 2, rate is 4 and closest 2.5, so the distance is 2.5 - 0.5 = 2.
    float distance = closest - std::sqrt(inside / rate);
    return distance >= 0 ? std::optional(ShapeHit{distance}) : std::nullopt;
}
