#include "engine/physics/mesh_collider.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <glm/gtx/intersect.hpp>

#include "engine/physics/bullet_math.h"

struct MeshCollider::TriangleTree : btDbvt {};

namespace {

// The hull is the mesh's farthest vertex in each of this many directions.
constexpr int kHullDirections = 96;

template <class Points, class Position>
Vec3 farthest(const Points& points, Vec3 direction, Position position) {
    auto found =
        std::ranges::max_element(points, {}, [&](auto& point) { return glm::dot(position(point), direction); });
    return found == points.end() ? Vec3(0) : position(*found);
}

struct NearestTriangle : btDbvt::ICollide {
    NearestTriangle(const Mesh& searched, const Ray& cast) : mesh(searched), ray(cast) {}

    void Process(const btDbvtNode* leaf) override {
        const std::uint32_t* corner = static_cast<const std::uint32_t*>(leaf->data);
        const Vertex &a = mesh.vertices[corner[0]], &b = mesh.vertices[corner[1]], &c = mesh.vertices[corner[2]];
        // Skips triangles seen from behind or edge-on, and those of no area, whose cross product
        // is zero.
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), ray.direction) >= 0) return;
        using Exact = glm::dvec3;
        glm::dvec2 weight{0};
        double distance = 0;
        if (!glm::intersectRayTriangle(Exact(ray.origin), Exact(ray.direction), Exact(a.position), Exact(b.position),
                                       Exact(c.position), weight, distance)) {
            return;
        }
        if (distance < 0 || (hit && hit->distance <= distance)) return;
        // The weights belong to b and c: (0, 0) gives a's coordinate, (0.5, 0.5) the middle of the
        // edge from b to c.
        hit = {static_cast<float>(distance), a.uv + (b.uv - a.uv) * float(weight.x) + (c.uv - a.uv) * float(weight.y)};
    }

    const Mesh& mesh;
    Ray ray;
    std::optional<ShapeHit> hit;
};

}  // namespace

MeshCollider::MeshCollider(MeshPtr mesh) : mesh_(std::move(mesh)) {
    // Without a vertex the bounds below would stay infinite.
    if (!mesh_ || mesh_->vertices.empty()) throw EngineError("a mesh collider needs a mesh");
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Vertex& vertex : mesh_->vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    bounds_ = {(low + high) / 2.f, high - low};
}

MeshCollider::~MeshCollider() = default;

Vec3 MeshCollider::farthest_point(Vec3 direction) const {
    // Fills the hull on the first call; once it is filled, the loop starts at its end and does
    // nothing.
    for (int i = hull_.empty() ? 0 : kHullDirections; i < kHullDirections; ++i) {
        // Unit vectors on a spiral from pole to pole: y is 1 at i = 0 and 1 - 190/95 = -1 at i =
        // 95.
        float y = 1 - 2.f * i / (kHullDirections - 1), radius = std::sqrt(1 - y * y), angle = i * 2.39996f;
        Vec3 probe{radius * std::cos(angle), y, radius * std::sin(angle)};
        hull_.push_back(farthest(mesh_->vertices, probe, [](const Vertex& vertex) { return vertex.position; }));
    }
    return farthest(hull_, direction, [](Vec3 point) { return point; });
}

std::optional<ShapeHit> MeshCollider::intersect(const Ray& ray) const {
    float extent = glm::length(bounds_.size);
    if (!tree_) {
        tree_ = std::make_unique<TriangleTree>();
        for (size_t i = 0; i + 2 < mesh_->indices.size(); i += 3) {
            btVector3 corners[3];
            for (int k = 0; k < 3; ++k) corners[k] = to_bullet(mesh_->vertices.at(mesh_->indices[i + k]).position);
            btDbvtVolume volume = btDbvtVolume::FromPoints(corners, 3);
            // A flat triangle can have a box of no thickness, which rounding could make a ray
            // miss.
            volume.Expand(to_bullet(Vec3(extent * 1e-3f)));
            tree_->insert(volume, const_cast<std::uint32_t*>(&mesh_->indices[i]));
        }
    }
    // Far enough to pass the mesh: 10 from the centre, diagonal 2 and a direction of length 2 give
    // 6, which is 12 units.
    float reach = (glm::distance(ray.origin, bounds_.center) + extent) / glm::length(ray.direction);
    NearestTriangle nearest(*mesh_, ray);
    btDbvt::rayTest(tree_->m_root, to_bullet(ray.origin), to_bullet(ray.at(reach)), nearest);
    return nearest.hit;
}
