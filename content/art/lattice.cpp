/*
 * Builds a mesh from a function sampled on a lattice, deriving normals and triangles from the
 * points alone. grid() stores all positions first, because a normal reads its neighbours. It then
 * finds the rows that shrink to a point, which need another normal and lose the triangles that
 * would be flat.
 */
#include "content/art/lattice.h"

#include <algorithm>

namespace lattice {

Vec3 unit_or(Vec3 v, Vec3 fallback) {
    float length = glm::length(v);
    return length > 1e-18f ? v / length : fallback;
}

Shape grid(int columns, int rows, bool closed, const std::function<Vec3(int, int)>& point) {
    Shape shape;
    const int stride = columns + 1;
    shape.vertices.resize(stride * (rows + 1));
    for (int j = 0; j <= rows; j++)
        for (int i = 0; i <= columns; i++) {
            Vertex& vertex = shape.vertices[j * stride + i];
            // The last column repeats the first one's position so that the seam shuts exactly, but
            // keeps its own u of 1, so the picture does not run backwards there.
            vertex.position = closed && i == columns ? shape.vertices[j * stride].position : point(i, j);
            vertex.uv = {float(i) / columns, float(j) / rows};
        }
    auto position = [&](int i, int j) {
        // Wrapping gives both seam columns the same neighbours, and so the same normal. Open edges
        // clamp and use a one-sided difference.
        i = closed ? (i + columns) % columns : std::clamp(i, 0, columns);
        return shape.vertices[std::clamp(j, 0, rows) * stride + i].position;
    };
    auto across = [&](int i, int j) { return position(i + 1, j) - position(i - 1, j); };
    // Equal weights for both neighbours keep a long flat span from swallowing the bevel beside it.
    auto along = [&](int i, int j) {
        return unit_or(position(i, j + 1) - position(i, j), Vec3(0)) +
               unit_or(position(i, j) - position(i, j - 1), Vec3(0));
    };
    std::vector<bool> pole(rows + 1);
    for (int j = 0; j <= rows; j++) {
        float width = 0;
        for (int i = 0; i < columns; i++) width += glm::distance(position(i, j), position(i + 1, j));
        // A row is a pole when its whole length is under a thousandth of the distance between the
        // rows beside it.
        pole[j] = width < 1e-3f * glm::distance(position(0, j - 1), position(0, j + 1));
        Vec3 pole_normal(0);
        if (pole[j])
            for (int i = 0; i < columns; i++) pole_normal += glm::cross(along(i, j), across(i, j ? j - 1 : 1));
        for (int i = 0; i <= columns; i++)
            shape.vertices[j * stride + i].normal =
                unit_or(pole[j] ? pole_normal : glm::cross(along(i, j), across(i, j)), kUp);
    }
    for (int j = 0; j < rows; j++)
        for (int i = 0; i < columns; i++) {
            // The first triangle has its short side on row j and the second on row j + 1, so each
            // is left out where that row is a pole.
            std::uint32_t low = j * stride + i, high = low + stride;
            if (!pole[j]) shape.indices.insert(shape.indices.end(), {low, high + 1, low + 1});
            if (!pole[j + 1]) shape.indices.insert(shape.indices.end(), {low, high, high + 1});
        }
    return shape;
}

}  // namespace lattice
