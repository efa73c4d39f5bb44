/*
 * Casts a ray through the pointer and turns the texture coordinates of the mesh it hits into a
 * place in the painting area, where the cursor is put each frame.
 */
#include "presentation/object_mask_brush.h"

#include "engine/input/pointer.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"

namespace {

constexpr float kReach = 200;
constexpr float kCursorDepth = 5;

}  // namespace

void ObjectMaskBrush::UpdateBrushCursor() {
    Vec3 offset{0};
    // On a miss the cursor stays where it was, and a hidden one is not shown.
    if (!HitTestUVPosition(offset)) return;
    brushCursor->show().set_position({Vec2(brushContainer->position() + offset), kCursorDepth});
}

bool ObjectMaskBrush::HitTestUVPosition(Vec3& uvWorldPosition) const {
    const std::optional<RayHit> hit = ray_cast(sceneCamera->ray_through(pointer_position()), kReach);
    if (!hit || !dynamic_cast<MeshCollider*>(hit->collider.get())) return false;
    // With an orthographic size of 0.5, the texture's middle (0.5, 0.5) maps to no offset and
    // (0.75, 0.25) to (0.25, -0.25).
    uvWorldPosition = {hit->uv - RT_Cam->orthographic_size, 0};
    return true;
}

void ObjectMaskBrush::GenerateMask() const {
    Vec3 offset{0};
    HitTestUVPosition(offset);
}
