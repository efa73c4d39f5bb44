// The model is drawn into a coarse voxel grid, and a few short rays are marched through it from every vertex.
#include "content/art/occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kRays = 12;
constexpr int kSteps = 8;            // along a ray, one cell each
// A ray ends at most 1.1 + 8 = 9.1 cells from its vertex, within this border of 11.
constexpr int kBorder = kSteps + 3;  // so that no ray leaves the grid
// Limits the size of the grid: a cell is an eighth of the reach, so the longest side takes at most
// 8 / .05 = 160 cells, plus the borders.
constexpr float kShortestReach = .05f;

class Voxels {
public:
    Voxels(const Extent& bounds, float cell)
        : cell_(cell),
          corner_(bounds.low - cell * kBorder),
          count_(glm::ivec3(bounds.size() / cell) + 2 * kBorder + 1),
          solid_(size_t(count_.x) * count_.y * count_.z) {}

    Vec3 in_cells(Vec3 point) const { return (point - corner_) / cell_; }
    // x runs fastest, then z, then y, so that a level is one unbroken run, as fill_below() needs.
    // Nothing checks the range; points have to stay within the bounds and their border.
    char& operator[](Vec3 p) { return solid_[(size_t(p.y) * count_.z + int(p.z)) * count_.x + int(p.x)]; }

    void fill_below(float y) {
        // The .01 keeps a level that rounding left just under a whole number. With the model's
        // lowest point at y = 0, the 11 border layers fill up.
        const int layers = std::clamp(in_cells({0, y, 0}).y + .01f, 0.f, float(count_.y));
        std::fill_n(solid_.begin(), size_t(layers) * count_.z * count_.x, 1);
    }

    void draw(const Mesh& mesh) {
        // Sunk a little, so that a surface does not shade itself.
        auto corner = [&](size_t i) {
            const Vertex& vertex = mesh.vertices[mesh.indices[i]];
            return in_cells(vertex.position) - vertex.normal * .4f;
        };
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec3 a = corner(i), b = corner(i + 1) - a, c = corner(i + 2) - a;
            // Samples are less than a cell apart along both edges from the first corner: edges of
            // 10 cells take 14 steps of .71.
            const int steps = std::max(glm::length(b), glm::length(c)) * 1.3f + 1;
            const Vec3 step_b = b / float(steps), step_c = c / float(steps);
            for (int u = 0; u <= steps; u++)
                for (int v = 0; u + v <= steps; v++) (*this)[a + step_b * float(u) + step_c * float(v)] = 1;
        }
    }

private:
    float cell_;
    Vec3 corner_;
    glm::ivec3 count_;
    std::vector<char> solid_;
};

float shade_at(const Vertex& vertex, Voxels& voxels) {
    static const auto rays = [] {
        std::array<Vec3, kRays> directions;
        for (int i = 0; i < kRays; i++) {
            Vec3 level = sunflower(i, kRays, .9f);
            // Lifts a level point onto the unit dome: .6 outwards goes with .8 up.
            directions[i] = level + kUp * std::sqrt(1 - glm::dot(level, level));
        }
        return directions;
    }();
    const glm::mat3 frame(Place().upright(vertex.normal).matrix);
    // Starting 1.1 cells off the surface, together with the sinking in draw(), keeps a vertex from
    // being shaded by its own face.
    const Vec3 start = voxels.in_cells(vertex.position) + vertex.normal * 1.1f;
    float shade = 0;
    for (Vec3 ray : rays) {
        const Vec3 direction = frame * ray;
        for (int step = 1; step <= kSteps; step++)
            if (voxels[start + direction * float(step)]) {
                // The first hit ends the ray, and nearer hits count for more: .99 at step 1, .17
                // at step 8.
                shade += 1 - step * step / (1.2f * kSteps * kSteps);
                break;
            }
    }
    return shade / kRays;
}

// Evens out the grain of the rays along short edges.
void blur(std::vector<float>& shade, const Mesh& mesh, float reach) {
    // Each vertex begins with its own value at weight 1, so one without edges is unchanged.
    std::vector<float> sum = shade, weights(shade.size(), 1);
    for (size_t i = 0; i < mesh.indices.size(); i++) {
        const auto a = mesh.indices[i], b = mesh.indices[i % 3 == 2 ? i - 2 : i + 1];
        const float apart = glm::distance(mesh.vertices[a].position, mesh.vertices[b].position) / reach;
        // Distance counts in parts of the reach: a quarter gives a weight of .5, a full reach .06.
        const float weight = 1 / (1 + 16 * apart * apart);
        // Reads the old values and writes to the sums, so the order of the edges has no influence.
        sum[a] += shade[b] * weight;
        sum[b] += shade[a] * weight;
        weights[a] += weight;
        weights[b] += weight;
    }
    for (size_t i = 0; i < shade.size(); i++) shade[i] = sum[i] / weights[i];
}

}  // namespace

void bake_occlusion(const std::vector<Mesh*>& meshes, const Extent& bounds, const Bake& settings) {
    const Vec3 size = bounds.size();
    const float reach = std::max(settings.reach, kShortestReach) * std::max({size.x, size.y, size.z});
    // An empty model, or one shrunk to a point, would make cells of size zero. Written this way
    // round, the test stops NaN too.
    if (!(reach > 0)) return;
    Voxels voxels(bounds, reach / kSteps);
    if (settings.on_ground) voxels.fill_below(0);
    // All meshes are drawn before the first is shaded, so that parts of different materials darken
    // one another.
    for (const Mesh* mesh : meshes) voxels.draw(*mesh);
    for (Mesh* mesh : meshes) {
        std::vector<float> shade;
        for (const Vertex& vertex : mesh->vertices) shade.push_back(shade_at(vertex, voxels));
        // A second pass carries the smoothing on to neighbours of neighbours.
        blur(shade, *mesh, reach);
        blur(shade, *mesh, reach);
        for (size_t i = 0; i < shade.size(); i++)
            mesh->vertices[i].openness *= std::max(0.f, 1 - shade[i] * settings.strength);
    }
}
