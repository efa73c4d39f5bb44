/*
 * Builds the ribbon from one quad for each pair of neighbouring points, with the edges pushed out
 * sideways as the camera sees the line. Both quads at an inner point use the same `half_width`, so
 * they meet without a gap.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/view_builder.h"

void LineRenderer::set_point(int index, Vec3 point) {
    if (index < 0 || index >= std::ssize(points)) {
        throw EngineError(object().name + " has no line point " + std::to_string(index));
    }
    points[index] = point;
}

void LineRenderer::submit(ViewBuilder& view) {
    const int last = std::ssize(points) - 1;
    // One point has no direction, and `along` would divide by zero.
    if (last < 1) return;
    const auto point = [&](int i) {
        // The clamp lets `half_width` ask for the points before the first and after the last; the
        // direction there comes from the end segment alone.
        const Vec3 given = points[std::clamp(i, 0, last)];
        return in_world_space ? given : object().to_world(given);
    };
    const auto along = [&](int i) { return static_cast<float>(i) / last; };
    const auto half_width = [&](int i) {
        const Vec3 across = glm::cross(view.line_of_sight(point(i)), point(i + 1) - point(i - 1));
        const float length = glm::length(across);
        // The length is zero where the line runs straight along the sight or the neighbours
        // coincide. The ribbon then narrows to nothing instead of dividing by zero.
        return length > 0 ? across * (glm::mix(start_width, end_width, along(i)) / 2 / length) : Vec3(0);
    };

    Bounds bounds;
    for (int i = 0; i <= last; ++i) bounds.include(point(i), std::max(start_width, end_width) / 2);
    material_.texture = texture;
    if (!view.begin_quads(material_, bounds, {order, on_top})) return;
    for (int i = 0; i < last; ++i) {
        const Vec3 from = point(i), to = point(i + 1), from_side = half_width(i), to_side = half_width(i + 1);
        view.add_quad({from - from_side, to - to_side, to + to_side, from + from_side}, color,
                      {along(i), 0, along(i + 1), 1});
    }
}
