/*
 * Keeps a box that grows point by point and can be carried through a matrix. The empty box is
 * stored inside out, so the first point included sets both corners without a special case.
 */
#pragma once

#include <limits>

#include "engine/render/mesh.h"

// A box along the axes. It starts out empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    // Looking at x is enough, since a point widens all axes together. A single point with no
    // radius leaves min equal to max and is not empty.
    bool empty() const { return !(min.x <= max.x); }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return empty() ? Vec3(0) : max - min; }

    void include(Vec3 point, float radius = 0) {
        min = glm::min(min, point - radius);
        max = glm::max(max, point + radius);
    }

    // The box round this one after it has been placed by `matrix`.
    Bounds placed(const Mat4& matrix) const {
        if (empty()) return {};
        const Vec3 middle = transform_point(matrix, center());
        const Vec3 half = size() * 0.5f;
        // Adds up how far each half edge reaches along the world axes, whichever way it points.
        // Half sizes (2, 1, 1) turned a quarter about z give a reach of (1, 2, 1).
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {middle - reach, middle + reach};
    }

    static Bounds of(const Mesh& mesh) {
        Bounds bounds;
        for (const Vertex& vertex : mesh.vertices) bounds.include(vertex.position);
        return bounds;
    }
};
