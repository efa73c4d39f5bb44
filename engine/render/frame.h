// What the engine hands to the host to be drawn: culled, sorted and batched, with nothing left to decide.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/overlay.h"

// A vertex of geometry that is put together anew for each frame, in world space.
struct LooseVertex {
    Vertex vertex;
    float alpha = 1;
};

struct Lamp {
    Vec3 position{0};
    float range = 1;
    Vec3 glow{0};
};

// One draw call. Its material's blend is Opaque exactly when it writes depth.
struct Draw {
    Material material;
    MeshPtr mesh;  // when empty, a run of the view's `indices` is drawn instead
    Mat4 matrix{1};
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
    Lamp lamp;
    bool on_top = false;  // ignores depth
    std::optional<ScissorRect> scissor;
};

// What one camera sees.
struct View {
    Mat4 world_to_camera{1};
    Mat4 projection{1};
    std::optional<Color> background;  // without one, the view is drawn over what is there
    TexturePtr target;                // empty for the screen
    std::vector<Draw> draws;
    std::vector<LooseVertex> vertices;
    std::vector<std::uint32_t> indices;

    bool is_orthographic() const { return projection[2][3] == 0; }
    // Of all its draws together.
    std::uint32_t index_count() const;
    // Two views with the same fingerprint give the same picture from their first `count` indices.
    std::uint64_t fingerprint(std::uint32_t count) const;
};

struct Frame {
    glm::ivec2 size{1};
    std::vector<View> texture_views;
    std::vector<View> screen_views;  // in drawing order
    View overlay;
};

// The matrix for the normals of a mesh placed by `matrix`. It keeps them pointing out of a mirrored or flattened mesh,
// and is of a tame size at any scale.
glm::mat3 normal_matrix(const Mat4& matrix);
inline bool is_mirrored(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

View overlay_view(const std::vector<OverlayQuad>& quads, Vec2 screen_size);
// `aspect` is the picture's width over its height.
View portrait_view(const Portrait& portrait, float aspect);
