/*
 * Lays the interface's quads out as one view whose projection takes screen pixels directly. Quads
 * that cannot show are dropped, and the rest keep their order, gathered into draws as they come.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame.h"

namespace {

bool shows(const OverlayQuad& quad, Vec2 screen_size) {
    const auto& [a, b, c, d] = quad.corners;
    const ScissorRect window = quad.scissor.value_or(ScissorRect{{0, 0}, screen_size});
    // Cuts the box round the corners by the window. A quad from x = 90 to 150 in a window that
    // ends at 100 keeps 90 to 100, while one that starts at 100 is dropped. For a turned quad the
    // box is larger than the quad, so this may keep a hidden one but does not lose a visible one.
    const Vec2 low = glm::max(glm::min(glm::min(a, b), glm::min(c, d)), window.min);
    const Vec2 high = glm::min(glm::max(glm::max(a, b), glm::max(c, d)), window.max);
    return quad.color.a > 0 && low.x < high.x && low.y < high.y;
}

}  // namespace

View overlay_view(const std::vector<OverlayQuad>& quads, Vec2 screen_size) {
    View view;
    view.projection = glm::orthoLH_NO(0.f, screen_size.x, 0.f, screen_size.y, -1.f, 1.f);
    for (const OverlayQuad& quad : quads) {
        if (!shows(quad, screen_size)) continue;
        // Only the last draw can be joined. Textures A, B, A need three draws, or the second A
        // would slip beneath B.
        if (view.draws.empty() || view.draws.back().material.texture != quad.texture ||
            view.draws.back().scissor != quad.scissor) {
            view.draws.push_back({
                .material =
                    {.shading = Shading::Unlit, .blend = Blend::Alpha, .texture = quad.texture, .double_sided = true},
                .first_index = static_cast<std::uint32_t>(view.indices.size()),
                .on_top = true,
                .scissor = quad.scissor,
            });
        }
        view.draws.back().index_count += 6;
        // Runs before the corners are added, so the vertex count is the index of the first: the
        // second quad gets 4, 5, 6, 4, 6, 7.
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) view.indices.push_back(view.vertices.size() + corner);
        for (int i = 0; i < 4; ++i) {
            view.vertices.push_back(
                {{.position = Vec3(quad.corners[i], 0), .uv = quad.uvs[i], .color = Vec3(quad.color)}, quad.color.a});
        }
    }
    return view;
}
