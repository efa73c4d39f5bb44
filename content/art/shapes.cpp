#include "content/art/shapes.h"

#include <algorithm>
#include <cmath>

namespace {

Vec3 unit_or(Vec3 v, Vec3 fallback) {
    float length = glm::length(v);
    return length > 1e-18f ? v / length : fallback;
}

// The base of every shape: a lattice of points, with normals from its neighbours.
Shape grid(int columns, int rows, bool closed, const std::function<Vec3(int, int)>& point) {
    Shape shape;
    const int stride = columns + 1;
    shape.vertices.resize(stride * (rows + 1));
    for (int j = 0; j <= rows; j++)
        for (int i = 0; i <= columns; i++) {
            Vertex& vertex = shape.vertices[j * stride + i];
            vertex.position = closed && i == columns ? shape.vertices[j * stride].position : point(i, j);
            vertex.uv = {float(i) / columns, float(j) / rows};
        }
    auto position = [&](int i, int j) {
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
            std::uint32_t low = j * stride + i, high = low + stride;
            if (!pole[j]) shape.indices.insert(shape.indices.end(), {low, high + 1, low + 1});
            if (!pole[j + 1]) shape.indices.insert(shape.indices.end(), {low, high, high + 1});
        }
    return shape;
}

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

// The seam of a round shape lies at its back.
float angle_of(float u) { return (u - .5f) * kTau; }

Shape sweep_rings(const Path& path, int sides, const std::function<float(int, float)>& radius) {
    const int last = path.size() - 1;
    std::vector<Vec3> side(last + 1), other(last + 1);
    Vec3 carried(.13f, .21f, 1);
    for (int j = 0; j <= last; j++) {
        Vec3 forward = unit_or(path[std::min(j + 1, last)] - path[std::max(j - 1, 0)], kUp);
        side[j] = carried = unit_or(carried - forward * glm::dot(carried, forward), {1, 0, 0});
        other[j] = glm::cross(carried, forward);
    }
    return grid(sides, last, true, [&](int i, int j) {
        float angle = i * kTau / sides;
        return path[j] + (side[j] * std::cos(angle) + other[j] * std::sin(angle)) * radius(j, angle);
    });
}

Vec2 reach_of(const Outline& outline) {
    Vec2 reach(0);
    for (Vec2 point : outline) reach = glm::max(reach, glm::abs(point));
    return reach;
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
        float sum = std::pow(std::abs(std::sin(angle)), squareness) + std::pow(std::abs(std::cos(angle)), squareness);
        return polar(angle, radius * std::pow(sum, -1 / squareness), y) * Vec3(1, 1, depth);
    };
}

Shape ball(float radius, int sides) { return ball(Vec3(radius), sides); }

Shape ball(Vec3 radii, int sides) {
    Shape shape = wrap(sides, std::max(3, sides * 2 / 3),
                       [&](float u, float v) { return polar(angle_of(u), std::sin(v * kPi), -std::cos(v * kPi)); });
    for (Vertex& vertex : shape.vertices) {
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
        Vec3 core = polar(angle_of(vertex.uv.x), std::min(flat, std::hypot(vertex.position.x, vertex.position.z)),
                          std::clamp(vertex.position.y, bevel, height - bevel));
        vertex.normal = unit_or(vertex.position - core, vertex.normal);
    }
    return shape;
}

Shape capsule(float radius, float length, int sides) {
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
    const Vec3 before = unit_or(first - points[1], -kUp) * radius;
    const Vec3 after = unit_or(last - points[points.size() - 2], kUp) * radius;
    points.insert(points.begin(), {first + before, first + before * .7f});
    points.insert(points.end(), {last + after * .7f, last + after});
    return sweep_rings(points, sides, [&](int j, float) {
        int from_end = std::min<int>(j, points.size() - 1 - j);
        return from_end == 0 ? 0 : from_end == 1 ? radius * .7f : radius;
    });
}

Shape box(Vec3 size, float corner, int steps) {
    const Vec3 half = size / 2.f;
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
            return glm::cross(face.up, face.right) * half + face.right * stop(i, extent.x) +
                   face.up * stop(j, extent.y);
        });
        for (std::uint32_t index : side.indices) shape.indices.push_back(index + shape.vertices.size());
        for (Vertex vertex : side.vertices) {
            vertex.uv =
                Vec2(glm::dot(vertex.position, face.right), glm::dot(vertex.position, face.up)) / extent * .5f + .5f;
            Vec3 core = glm::clamp(vertex.position, corner - half, half - corner);
            vertex.normal = unit_or(vertex.position - core, vertex.normal);
            vertex.position = core + vertex.normal * corner;
            shape.vertices.push_back(vertex);
        }
    }
    return shape;
}

Shape slab(const Outline& outline, float thickness, float bevel) {
    const float half = thickness / 2;
    bevel = std::min(bevel, half * .98f);
    const float depths[] = {half, half, half - bevel, bevel - half, -half, -half};
    Shape shape = grid(outline.size(), 5, true, [&](int i, int j) {
        Vec2 point = outline[i];
        if (j == 0 || j == 5) point = Vec2(0);
        if (j == 1 || j == 4) point -= glm::normalize(point) * bevel;
        return Vec3(point, depths[j]);
    });
    for (Vertex& vertex : shape.vertices)
        if (std::abs(vertex.position.z) == half) vertex.normal = {0, 0, vertex.position.z / half};
    return shape.map_from_front(reach_of(outline) * 2.f);
}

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
        float reach = .76f + .21f * std::cos(points * angle) + .03f * std::cos(2 * points * angle);
        outline.push_back(Vec2(-std::sin(angle), std::cos(angle)) * reach * radius);
    }
    return outline;
}

Outline heart_outline(float radius) {
    Outline outline;
    for (int i = 0; i < 24; i++) {
        float t = i * kTau / 24, s = -std::sin(t);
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
            outline.push_back(side * (size / 2.f - corner) + Vec2(std::cos(angle), std::sin(angle)) * corner);
        }
        quarter++;
    }
    return outline;
}

Shape leaf(float length, float width, int sides) {
    return wrap(sides, std::max(3, sides - 2), [&](float u, float v) {
        float swell = v < 1 ? std::pow(std::max(0.f, std::sin(kPi * std::pow(v, .8f))), .8f) : 0;
        return polar(angle_of(u), swell * width / 2, v * length) * Vec3(1, 1, .25f) - Vec3(0, 0, v * v * length * .28f);
    });
}
