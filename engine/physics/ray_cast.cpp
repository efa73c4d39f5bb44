/*
 * Carries a ray into each candidate's own space, lets the shape answer there and keeps the nearest
 * hit. The direction is transformed but not normalised, so distances from different objects
 * compare directly.
 */
#include "engine/physics/ray_cast.h"

#include "engine/physics/collision_space.h"

namespace {

// The ray in the object's own space, with distances along it unchanged; none if the object has no volume.
std::optional<Ray> seen_from(const Object& object, const Ray& ray) {
    // At scale 2 a direction of length 1 becomes 0.5, and a hit 3 lengths away stays at 3. A
    // flattened object has no finite inverse.
    Mat4 inverse = glm::inverse(glm::dmat4(object.matrix()));
    Ray local{transform_point(inverse, ray.origin), Vec3(inverse * Vec4(ray.direction, 0))};
    return is_finite(local.origin) && is_finite(local.direction) ? std::optional(local) : std::nullopt;
}

}  // namespace

std::optional<RayHit> ray_cast(const Ray& ray, float max_distance) {
    std::optional<RayHit> nearest;
    for (Collider* collider : world().system<CollisionSpace>().near(ray)) {
        if (collider->object().layer == kUntouchableLayer) continue;
        auto local = seen_from(collider->object(), ray);
        auto hit = local ? collider->intersect(*local) : std::nullopt;
        // At equal distance the later id wins, and max_distance itself still counts.
        if (!hit || hit->distance > (nearest ? nearest->distance : max_distance)) continue;
        nearest = {collider->object(), collider, ray.at(hit->distance), hit->distance, hit->uv};
    }
    return nearest;
}

std::optional<Vec2> ray_cast_2d(Vec2 origin, Vec2 direction) {
    if (direction == Vec2(0)) return std::nullopt;
    std::optional<float> nearest;
    for (FlatCollider* flat : find_all<FlatCollider>()) {
        // The ray is lifted to the object's own depth, where the box is one unit thick around it.
        auto local = seen_from(flat->object(), {Vec3(origin, flat->object().position().z), Vec3(direction, 0)});
        auto hit = local && flat->is_enabled() ? BoxCollider(Vec3(flat->size, 1)).intersect(*local) : std::nullopt;
        if (hit && (!nearest || hit->distance < *nearest)) nearest = hit->distance;
    }
    return nearest ? std::optional(origin + direction * *nearest) : std::nullopt;
}
