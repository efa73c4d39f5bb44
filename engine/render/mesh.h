#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};  // (0, 0) is the texture's bottom left
    Vec3 color{1};
    float openness = 1;  // baked occlusion: 1 in the open, 0 deep in a crease
    float gloss = 0.3f;
};

// Triangles a, b, c whose cross(b - a, c - a) points out of the surface.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// A mesh never changes once it is shared, so renderers and colliders may cache what they derive from it.
using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }
