/*
 * Measures the gap between two colliders' convex shapes with Bullet's GJK solver, which asks each
 * for its farthest point in one direction after another. Both are moved near the origin and
 * enlarged together, so one fixed tolerance serves pairs of different sizes.
 */
#include "engine/physics/overlap.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace {

// A collider as Bullet sees it, moved and enlarged so that the pair is of a size that its tolerances suit.
class PlacedShape : public btConvexInternalShape {
public:
    PlacedShape(const Collider& collider, Vec3 origin, float enlargement)
        : collider_(collider),
          basis_(glm::mat3(collider.object().matrix()) * enlargement),
          offset_((collider.object().position() - origin) * enlargement) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        // Multiplying by the matrix on the right applies its transpose, which takes the direction
        // into the object's space even under uneven scale.
        return to_bullet(basis_ * collider_.farthest_point(from_bullet(direction) * basis_) + offset_);
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* points,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) points[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "PlacedShape"; }

private:
    const Collider& collider_;
    glm::mat3 basis_;
    Vec3 offset_;
};

float diagonal(const Collider& collider) {
    return glm::length(glm::mat3(collider.object().matrix()) * collider.bounds().size);
}

}  // namespace

bool overlap(const Collider& a, const Collider& b) {
    float size = std::min(diagonal(a), diagonal(b));
    // Nearly a point: it overlaps nothing, and 1 / size would blow up.
    if (size < 1e-9f) return false;
    Vec3 origin = a.object().position();
    PlacedShape first(a, origin, 1 / size), second(b, origin, 1 / size);
    btGjkEpaSolver2::sResults gap;
    const btTransform& in_place = btTransform::getIdentity();
    // Distance returns false when the shapes interpenetrate. A gap under a thousandth of the
    // smaller diagonal counts as touching: 0.00001 for a diagonal of 0.01.
    return !btGjkEpaSolver2::Distance(&first, in_place, &second, in_place, {1, 0, 0}, gap) || gap.distance < 1e-3f;
}
