/*
 * Shows one sprite as a single quad. Its local box, found from the sprite's size and the pivot,
 * gives both the bounds for culling and the corners.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/view_builder.h"

namespace {

constexpr float kPixelsPerUnit = 100;

Mat4 facing_camera(const Object& object, const ViewBuilder& view) {
    const Mat4 camera_axes(glm::mat3(view.camera_right(), view.camera_up(), view.camera_forward()));
    Mat4 matrix = camera_axes * Pose{.angles = {0, 0, object.local_angles().z}, .scale = object.world_scale()}.matrix();
    // The pose above holds no position, so it comes from the object's world matrix.
    matrix[3] = object.matrix()[3];
    return matrix;
}

}  // namespace

Vec2 SpriteRenderer::size() const {
    if (!sprite) return Vec2(0);
    // At height 0, 200 by 100 pixels measure 2 by 1 units; at height 3, 6 by 3.
    return sprite->size() * (height > 0 ? height / sprite->height() : 1 / kPixelsPerUnit);
}

Bounds SpriteRenderer::local_bounds() const { return {Vec3(-pivot * size(), 0), Vec3((1.f - pivot) * size(), 0)}; }

Bounds SpriteRenderer::world_bounds() const { return local_bounds().placed(object().matrix()); }

void SpriteRenderer::submit(ViewBuilder& view) {
    if (!sprite || color.a <= 0) return;
    // The builder keeps the material's address until `finish`, so it can't be a local.
    material_.texture = sprite;
    material_.blend = additive ? Blend::Additive : Blend::Alpha;
    const Mat4 matrix = billboard ? facing_camera(object(), view) : object().matrix();
    const Bounds bounds = local_bounds();
    if (!view.begin_quads(material_, bounds.placed(matrix), {order, on_top})) return;
    const auto corner = [&](float x, float y) { return transform_point(matrix, {x, y, 0}); };
    const auto& [low, high] = bounds;
    view.add_quad({corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)}, color);
}
