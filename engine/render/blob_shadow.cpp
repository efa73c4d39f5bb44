/*
 * Draws a soft dot flat on the ground below an object, larger and fainter as the object rises, and
 * nothing when it is too high or sunk too deep. Heights are measured in radii, so the fading keeps
 * its proportions when the object is scaled.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/soft_dot.h"
#include "engine/render/view_builder.h"

namespace {

// In radii.
constexpr float kClearance = 0.004f;
constexpr float kDeepestSinking = 0.5f;

constexpr float kSpreadWhenLifted = 0.4f;

const Material& blob_material() {
    static const Material material{
        .shading = Shading::Unlit, .blend = Blend::Alpha, .texture = soft_dot(), .double_sided = true};
    return material;
}

}  // namespace

void BlobShadow::on_created() {
    // Without a ground given, the foot's height at creation serves.
    if (!ground) ground = object().to_world(foot).y;
}

void BlobShadow::submit(ViewBuilder& view) {
    const Mat4& matrix = object().matrix();
    const Vec2 reach = radius * Vec2(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[2])));
    const float size = std::max(reach.x, reach.y);
    // Written this way round to reject NaN too.
    if (!(size > 0)) return;
    const Vec3 above = object().to_world(foot);
    const float level = ground.value_or(above.y);
    const float height = (above.y - level) / size;
    if (height < -kDeepestSinking || height >= fade_height) return;

    // At height 2 with fade_height 4, lift is 0.5: the dot is 1.2 times as wide and half as
    // opaque.
    const float lift = std::max(height, 0.f) / fade_height;
    const Vec2 half = reach * (1 + lift * kSpreadWhenLifted);
    const Vec3 level_x(matrix[0].x, 0, matrix[0].z);
    // An object whose x axis points straight up has no level direction, so world x stands in.
    const Vec3 right = glm::length(level_x) > 0 ? glm::normalize(level_x) : Vec3(1, 0, 0);
    const Vec3 x = right * half.x, z = glm::cross(right, kUp) * half.y;
    const Vec3 center(above.x, level + size * kClearance, above.z);
    const Vec3 extent = glm::abs(x) + glm::abs(z);
    if (view.begin_quads(blob_material(), {center - extent, center + extent}, {.order = order, .is_shadow = true})) {
        view.add_quad({center - x - z, center + x - z, center + x + z, center - x + z},
                      Color(Vec3(color), color.a * (1 - lift)));
    }
}
