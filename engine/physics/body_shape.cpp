/*
 * Builds one Bullet shape out of a set of colliders, each turned into a sphere, box, convex hull
 * or triangle mesh and placed relative to the frame object. The parts are joined in a compound
 * unless a single centred one will do. This class owns the parts while Bullet holds plain pointers
 * to them, so it must outlive any body that uses the shape.
 */
#include "engine/physics/body_shape.h"

#include <glm/gtx/component_wise.hpp>

#include "engine/physics/bullet_math.h"
#include "engine/physics/mesh_collider.h"

BodyShape::BodyShape(const std::vector<const Collider*>& colliders, const Object& frame, float scale, bool falls) {
    Quat unturn = glm::conjugate(frame.rotation());
    auto compound = std::make_unique<btCompoundShape>(false);
    for (const Collider* collider : colliders) {
        const Object& object = collider->object();
        // Takes out the frame's position and rotation but not its scale, which shape_of works into
        // the parts themselves.
        Vec3 offset = unturn * (object.to_world(collider->bounds().center) - frame.position()) * scale;
        btCollisionShape& part = shape_of(*collider, object.world_scale() * scale, falls);
        // A lone shape in the middle needs no wrapping, and collides much faster without.
        if (colliders.size() == 1 && &object == &frame && glm::length(offset) < 1e-3f) {
            whole_ = &part;
            return;
        }
        compound->addChildShape(btTransform(to_bullet(unturn * object.rotation()), to_bullet(offset)), &part);
    }
    whole_ = parts_.emplace_back(std::move(compound)).get();
}

btCollisionShape& BodyShape::shape_of(const Collider& collider, Vec3 scale, bool falls) {
    Box bounds = collider.bounds();
    // A mirrored scale can make the size negative, and a flat mesh has a side of zero: a size of
    // (2, 0, 2) at scale 1 gives halves of (1, 0.001, 1).
    Vec3 half = glm::max(glm::abs(bounds.size * scale) / 2.f, 1e-3f);
    auto* solid = dynamic_cast<const MeshCollider*>(&collider);
    if (!solid) {
        if (dynamic_cast<const SphereCollider*>(&collider)) {
            // A Bullet sphere has a single radius, so under uneven scale the largest half wins:
            // (1, 2, 1) gives 2.
            return *parts_.emplace_back(std::make_unique<btSphereShape>(glm::compMax(half)));
        }
        return *parts_.emplace_back(std::make_unique<btBoxShape>(to_bullet(half)));
    }
    const Mesh& mesh = *solid->mesh();
    // Taken relative to the centre of the bounds, because the constructor's offset already puts
    // the part there.
    auto point = [&](size_t index) { return to_bullet((mesh.vertices[index].position - bounds.center) * scale); };
    // Bullet's triangle mesh shape is meant for bodies that do not move, so a falling one gets a
    // convex hull, which fills in any hollows.
    if (falls) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box, which is then computed once after the loop.
        for (size_t i = 0; i < mesh.vertices.size(); ++i) hull->addPoint(point(i), false);
        hull->optimizeConvexHull();
        hull->recalcLocalAabb();
        return *parts_.emplace_back(std::move(hull));
    }
    // The shape refers to these triangles without copying them. As triangles_ is declared before
    // parts_, the shapes are destroyed first.
    btTriangleMesh& triangles = *triangles_.emplace_back(std::make_unique<btTriangleMesh>());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        triangles.addTriangle(point(mesh.indices[i]), point(mesh.indices[i + 1]), point(mesh.indices[i + 2]));
    }
    return *parts_.emplace_back(std::make_unique<btBvhTriangleMeshShape>(&triangles, true));
}
