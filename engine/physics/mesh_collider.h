#pragma once

#include "engine/physics/collider.h"

// Rays meet the outside of its triangles and learn the texture coordinate, and falling bodies land on them. For
// overlaps, and when it falls itself, it counts as its convex hull.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh);
    ~MeshCollider() override;

    const MeshPtr& mesh() const { return mesh_; }

    Box bounds() const override { return bounds_; }
    Vec3 farthest_point(Vec3 direction) const override;
    std::optional<ShapeHit> intersect(const Ray& ray) const override;

private:
    struct TriangleTree;

    MeshPtr mesh_;
    Box bounds_{Vec3(0), Vec3(0)};
    mutable std::vector<Vec3> hull_;
    mutable std::unique_ptr<TriangleTree> tree_;
};
