/*
 * Builds meshes by evaluating a function over a grid of vertices: sheets and turned shapes map the
 * grid onto a surface, and swept ones carry a ring along a path. The chainable methods then edit a
 * finished shape's vertices in place. Balls, rings and pucks set their own normals after the grid
 * is made; rings and pucks read the angle back from u, so a new texture mapping has to come after
 * that.
 */
#include "content/art/shapes.h"

#include <algorithm>
#include <cmath>

#include "content/art/lattice.h"

using lattice::angle_of;
using lattice::grid;
using lattice::unit_or;

namespace {

// Each pass swaps every inner point for two, a quarter of the way along the segments beside it,
// and keeps the ends: 0, 4, 8 becomes 0, 3, 5, 8. The list must not be empty; two points come back
// unchanged.
template <class Point>
std::vector<Point> cut_corners(std::vector<Point> points, int passes) {
    while (passes-- > 0) {
        std::vector<Point> cut{points.front()};
        for (size_t i = 0; i + 1 < points.size(); i++) {
            if (i > 0) cut.push_back(glm::mix(points[i], points[i + 1], .25f));
            if (i + 2 < points.size()) cut.push_back(glm::mix(points[i], points[i + 1], .75f));
        }
        cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

Shape sweep_rings(const Path& path, int sides, const std::function<float(int, float)>& radius) {
    const int last = path.size() - 1;
    std::vector<Vec3> side(last + 1), other(last + 1);
    Vec3 carried(.13f, .21f, 1);
    for (int j = 0; j <= last; j++) {
        Vec3 forward = unit_or(path[std::min(j + 1, last)] - path[std::max(j - 1, 0)], kUp);
        // The side vector is carried from ring to ring and only made square to the new direction,
        // so the tube doesn't twist where the path bends. A fixed reference axis would fail
        // wherever the path ran along it.
        side[j] = carried = unit_or(carried - forward * glm::dot(carried, forward), {1, 0, 0});
        other[j] = glm::cross(carried, forward);
    }
    return grid(sides, last, true, [&](int i, int j) {
        float angle = i * kTau / sides;
        return path[j] + (side[j] * std::cos(angle) + other[j] * std::sin(angle)) * radius(j, angle);
    });
}

}  // namespace

Shape& Shape::paint(const std::function<Tint(Vec3)>& color_at) {
    for (Vertex& vertex : vertices) vertex.color = Vec3(Color(color_at(vertex.position)));
    return *this;
}

Shape& Shape::fade(float low, Tint below, float high, Tint above) {
    return paint([&](Vec3 p) { return below.towards(above, ramp(low, high, p.y)); });
}

Shape& Shape::warp(const std::function<Vec3(Vec3)>& moved) {
    float size = 0;
    for (const Vertex& vertex : vertices) size = std::max(size, glm::length(vertex.position));
    const float step = size * 2e-3f;
    for (Vertex& vertex : vertices) {
        // The frame's middle column is the old normal and the outer two lie along the surface, so
        // `moved` is also asked about points just beside the vertex. Where it squeezes those steps
        // to nothing, the old normal stays.
        glm::mat3 frame(Place().upright(vertex.normal).matrix);
        Vec3 to = moved(vertex.position);
        Vec3 x = moved(vertex.position + frame[0] * step) - to, z = moved(vertex.position + frame[2] * step) - to;
        vertex.normal = unit_or(glm::cross(z, x), vertex.normal);
        vertex.position = to;
    }
    return *this;
}

Shape& Shape::map_from_above(Vec2 size) {
    for (Vertex& vertex : vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / size + .5f;
    return *this;
}

Shape& Shape::map_from_front(Vec2 size) {
    for (Vertex& vertex : vertices) vertex.uv = Vec2(vertex.position) / size + .5f;
    return *this;
}

Shape& Shape::inside_out() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
    return *this;
}

Shape sheet(int columns, int rows, const SurfaceFunction& point) {
    return grid(columns, rows, false, [&](int i, int j) { return point(float(i) / columns, float(j) / rows); });
}

Shape wrap(int sides, int rows, const SurfaceFunction& point) {
    return grid(sides, rows, true, [&](int i, int j) { return point(float(i) / sides, float(j) / rows); });
}

Shape patch(int sides, int rings, const std::function<Vec3(float, float)>& point) {
    // v runs from the rim to the middle, as it would up the outside of a cone; the other way
    // round, the patch would face down.
    return wrap(sides, rings, [&](float u, float v) { return point(angle_of(u), 1 - v); });
}

Shape panel(float width, float height) {
    return sheet(1, 1, [&](float u, float v) { return Vec3((u - .5f) * width, (v - .5f) * height, 0); });
}

Shape tile(float width, float depth) {
    return sheet(1, 1, [&](float u, float v) { return Vec3((u - .5f) * width, 0, (v - .5f) * depth); });
}

Shape disc(float radius, int sides) {
    return patch(sides, 1, [&](float angle, float out) { return polar(angle, radius * out); })
        .map_from_above(Vec2(2 * radius));
}

Shape lathe(const Profile& profile, int sides, int rounding, const Bend& bend) {
    Profile points = cut_corners(profile, rounding);
    auto [low, high] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.y; });
    Shape shape = grid(sides, points.size() - 1, true,
                       [&](int i, int j) { return bend(angle_of(float(i) / sides), points[j].x, points[j].y); });
    // v follows height instead of point number, so unevenly spaced points don't stretch the
    // texture. A row holds sides + 1 vertices: with 24 sides, vertex 60 belongs to point 2. A flat
    // profile has no height to divide by and keeps the grid's v.
    if (high.y > low.y)
        for (size_t i = 0; i < shape.vertices.size(); i++)
            shape.vertices[i].uv.y = (points[i / (sides + 1)].y - low.y) / (high.y - low.y);
    return shape;
}

Bend fluted(int count, float depth, float twist) {
    return [=](float angle, float radius, float y) {
        return polar(angle + twist * y, radius * (1 + depth * std::cos(count * angle)), y);
    };
}

Bend squared(float squareness, float depth) {
    return [=](float angle, float radius, float y) {
        // The sum is 1 on the axes, so the faces stay at `radius`. With squareness 4 it falls to
        // 0.5 on the diagonals, which pushes the corners out to 1.19 times the radius.
        float sum = std::pow(std::abs(std::sin(angle)), squareness) + std::pow(std::abs(std::cos(angle)), squareness);
        return polar(angle, radius * std::pow(sum, -1 / squareness), y) * Vec3(1, 1, depth);
    };
}

Shape ball(float radius, int sides) { return ball(Vec3(radius), sides); }

Shape ball(Vec3 radii, int sides) {
    Shape shape = wrap(sides, std::max(3, sides * 2 / 3),
                       [&](float u, float v) { return polar(angle_of(u), std::sin(v * kPi), -std::cos(v * kPi)); });
    for (Vertex& vertex : shape.vertices) {
        // The position is still on the unit ball here, and dividing it by the radii gives the
        // stretched ball's normal, so this must come before the scaling.
        vertex.normal = glm::normalize(vertex.position / radii);
        vertex.position *= radii;
    }
    return shape;
}

Shape ring(float radius, float thickness, int sides, int tube_sides) {
    Shape shape = wrap(sides, tube_sides, [&](float u, float v) {
        return polar(angle_of(u), radius + thickness * std::sin(v * kTau), -thickness * std::cos(v * kTau));
    });
    for (Vertex& vertex : shape.vertices)
        vertex.normal = glm::normalize(vertex.position - polar(angle_of(vertex.uv.x), radius));
    return shape;
}

Shape puck(float radius, float height, float bevel, int sides) {
    // Keeps the profile in order: the two bevels can't meet halfway up, and some flat cap remains.
    // On a wide puck 0.2 high, a bevel of 0.2 becomes 0.098.
    bevel = std::min({bevel, height * .49f, radius * .9f});
    const float flat = radius - bevel, corner = bevel * .3f;
    Shape shape = lathe({{0, 0},
                         {flat, 0},
                         {radius - corner, corner},
                         {radius, bevel},
                         {radius, height - bevel},
                         {radius - corner, height - corner},
                         {flat, height},
                         {0, height}},
                        sides, 0);
    for (Vertex& vertex : shape.vertices) {
        // The core is the puck shrunk by the bevel. Normals point away from the core's nearest
        // point: straight up or down on the caps, outwards on the wall and slanting between.
        Vec3 core = polar(angle_of(vertex.uv.x), std::min(flat, std::hypot(vertex.position.x, vertex.position.z)),
                          std::clamp(vertex.position.y, bevel, height - bevel));
        vertex.normal = unit_or(vertex.position - core, vertex.normal);
    }
    return shape;
}

Shape capsule(float radius, float length, int sides) {
    // `half` is half the straight part. It stays just above 0 when `length` is under two radii, so
    // radius 1 and length 1 give a near-ball 2.02 long.
    const float half = std::max(length / 2 - radius, radius * .01f), slant = radius * .7f;
    if (sides < 6)
        return lathe(
            {{0, -half - radius}, {radius, -half - radius * .3f}, {radius, half + radius * .3f}, {0, half + radius}},
            sides, 0);
    return lathe({{0, -half - radius},
                  {slant, -half - slant},
                  {radius, -half},
                  {radius, half},
                  {slant, half + slant},
                  {0, half + radius}},
                 sides, sides > 10);
}

Path trace_path(int steps, const std::function<Vec3(float)>& point) {
    Path path;
    for (int i = 0; i <= steps; i++) path.push_back(point(float(i) / steps));
    return path;
}

Path rounded(Path path, int passes) { return cut_corners(std::move(path), passes); }
Profile rounded_profile(Profile profile, int passes) { return cut_corners(std::move(profile), passes); }

Shape sweep(const Path& path, int sides, const std::function<float(float, float)>& radius) {
    return sweep_rings(path, sides, [&](int j, float angle) { return radius(float(j) / (path.size() - 1), angle); });
}

Shape tube(const Path& path, float radius, int sides, int rounding) {
    Path points = cut_corners(path, rounding);
    const Vec3 first = points.front(), last = points.back();
    // Each end gains a ring of 0.7 radius and then a tip of radius 0, one radius beyond the path,
    // which closes the tube with a round cap. The path needs at least two points.
    const Vec3 before = unit_or(first - points[1], -kUp) * radius;
    const Vec3 after = unit_or(last - points[points.size() - 2], kUp) * radius;
    points.insert(points.begin(), {first + before, first + before * .7f});
    points.insert(points.end(), {last + after * .7f, last + after});
    return sweep_rings(points, sides, [&](int j, float) {
        int from_end = std::min<int>(j, points.size() - 1 - j);
        return from_end == 0 ? 0 : from_end == 1 ? radius * .7f : radius;
    });
}
