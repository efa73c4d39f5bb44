// The blocks and figures of shapes.h.
#include <algorithm>
#include <cmath>

#include "content/art/lattice.h"
#include "content/art/shapes.h"

using lattice::angle_of;
using lattice::grid;
using lattice::unit_or;

namespace {

Vec2 reach_of(const Outline& outline) {
    Vec2 reach(0);
    for (Vec2 point : outline) reach = glm::max(reach, glm::abs(point));
    return reach;
}

}  // namespace

// Lays a lattice on each of the six faces, then rounds it: a point is clamped into an inner box
// that is smaller by `corner`, and pushed out from there by exactly `corner`.
Shape box(Vec3 size, float corner, int steps) {
    const Vec3 half = size / 2.f;
    // Stopping short of the smallest half keeps the inner box from shrinking to nothing.
    corner = std::min(corner, .98f * std::min({half.x, half.y, half.z}));
    auto stop = [&](int i, float extent) {
        float from_flat = corner * std::tan((i <= steps ? steps - i : i - steps - 1) * kPi / 4 / steps);
        return (i <= steps ? -1 : 1) * (extent - corner + from_flat);
    };
    struct Face {
        Vec3 right, up;
    };
    const Vec3 x(1, 0, 0), z(0, 0, 1);
    Shape shape;
    for (Face face : {Face{x, kUp}, {-x, kUp}, {z, kUp}, {-z, kUp}, {x, z}, {x, -z}}) {
        const Vec2 extent(std::abs(glm::dot(face.right, half)), std::abs(glm::dot(face.up, half)));
        Shape side = grid(2 * steps + 1, 2 * steps + 1, false, [&](int i, int j) {
            // cross(up, right) points out of the face, in the same order in which grid() takes its
            // normals.
            return glm::cross(face.up, face.right) * half + face.right * stop(i, extent.x) +
                   face.up * stop(j, extent.y);
        });
        // The indices go first, while the vertex count is still the offset of this side.
        for (std::uint32_t index : side.indices) shape.indices.push_back(index + shape.vertices.size());
        for (Vertex vertex : side.vertices) {
            // Taken before the rounding moves the point, so that the picture spans 0 to 1 over the
            // whole face.
            vertex.uv =
                Vec2(glm::dot(vertex.position, face.right), glm::dot(vertex.position, face.up)) / extent * .5f + .5f;
            Vec3 core = glm::clamp(vertex.position, corner - half, half - corner);
            // With a corner of 0 the point is its own core, and the lattice's flat normal stays.
            vertex.normal = unit_or(vertex.position - core, vertex.normal);
            vertex.position = core + vertex.normal * corner;
            shape.vertices.push_back(vertex);
        }
    }
    return shape;
}

// Six rings run from the middle of the front over the rim to the middle of the back. The outline
// has to go round the origin, because the bevel pulls its points towards it.
Shape slab(const Outline& outline, float thickness, float bevel) {
    const float half = thickness / 2;
    bevel = std::min(bevel, half * .98f);
    // A thickness of .2 with a bevel of .03 gives .1, .1, .07, -.07, -.1, -.1.
    const float depths[] = {half, half, half - bevel, bevel - half, -half, -half};
    Shape shape = grid(outline.size(), 5, true, [&](int i, int j) {
        Vec2 point = outline[i];
        if (j == 0 || j == 5) point = Vec2(0);
        if (j == 1 || j == 4) point -= glm::normalize(point) * bevel;
        return Vec3(point, depths[j]);
    });
    // The faces get flat normals in place of the lattice's blend with the bevel. The exact
    // comparison holds because these depths are copies of `half`.
    for (Vertex& vertex : shape.vertices)
        if (std::abs(vertex.position.z) == half) vertex.normal = {0, 0, vertex.position.z / half};
    return shape.map_from_front(reach_of(outline) * 2.f);
}

// Ring j scales the outline by the sine of its angle and sets the depth by the cosine. With 4 rows
// the scales are 0, .71, 1, .71 and 0.
Shape cushion(const Outline& outline, float thickness, int rows) {
    return grid(outline.size(), rows, true,
                [&](int i, int j) {
                    return Vec3(outline[i] * std::sin(j * kPi / rows), std::cos(j * kPi / rows) * thickness / 2);
                })
        .map_from_front(reach_of(outline) * 2.f);
}

Outline star_outline(float radius, int points) {
    Outline outline;
    for (int i = 0; i < points * 6; i++) {
        float angle = i * kTau / (points * 6);
        // Tips reach .76 + .21 + .03 = 1 and notches .76 - .21 + .03 = .58 of the radius. Six
        // samples for each point land on both.
        float reach = .76f + .21f * std::cos(points * angle) + .03f * std::cos(2 * points * angle);
        outline.push_back(Vec2(-std::sin(angle), std::cos(angle)) * reach * radius);
    }
    return outline;
}

Outline heart_outline(float radius) {
    Outline outline;
    for (int i = 0; i < 24; i++) {
        float t = i * kTau / 24, s = -std::sin(t);
        // The notch at t = 0 lies at 8.4 / 16 = .525 of the radius, and the tip at t = pi at -14.2
        // / 16 = -.89.
        float y = 13 * std::cos(t) - 4.4f * std::cos(2 * t) - 1.7f * std::cos(3 * t) - .5f * std::cos(4 * t) + 2;
        outline.push_back(Vec2(13 * s * s * s + 3 * s, y) * radius / 16.f);
    }
    return outline;
}

Outline rounded_outline(Vec2 size, float corner) {
    Outline outline;
    int quarter = 0;
    for (Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        for (int i = 0; i <= 4; i++) {
            float angle = (quarter + i / 4.f) * kPi / 2;
            // Five points turn about each corner's centre. For size (1, .6) and corner .1, the
            // first centre is (.4, .2) and the arc runs from (.5, .2) to (.4, .3).
            outline.push_back(side * (size / 2.f - corner) + Vec2(std::cos(angle), std::sin(angle)) * corner);
        }
        quarter++;
    }
    return outline;
}

Shape leaf(float length, float width, int sides) {
    return wrap(sides, std::max(3, sides - 2), [&](float u, float v) {
        // Widest where v to the power .8 is one half, at v = .42. The max keeps a sine rounded
        // below zero out of pow, which would return NaN.
        float swell = v < 1 ? std::pow(std::max(0.f, std::sin(kPi * std::pow(v, .8f))), .8f) : 0;
        return polar(angle_of(u), swell * width / 2, v * length) * Vec3(1, 1, .25f) - Vec3(0, 0, v * v * length * .28f);
    });
}
