/*
 * Keeps the world's list of enabled cameras and converts between world space, camera space and
 * screen pixels. The projection, `screen_to_world` and the rays all take the size of the view from
 * `half_extent_at`, so they agree with one another. `world_to_screen` goes through a
 * `ScreenProjection`, which does the same sum from values read once.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/world.h"
#include "engine/input/pointer.h"

namespace {

struct Cameras : System {
    std::vector<Camera*> live;
};

}  // namespace

const std::vector<Camera*>& live_cameras() { return world().system<Cameras>().live; }
void Camera::on_enabled() { world().system<Cameras>().live.push_back(this); }
void Camera::on_disabled() { std::erase(world().system<Cameras>().live, this); }

Camera* find_main_camera() {
    for (Camera* camera : live_cameras()) {
        if (camera->object().tag == kMainCameraTag) return camera;
    }
    return nullptr;
}

Camera& main_camera() {
    if (Camera* camera = find_main_camera()) return *camera;
    throw EngineError("there is no main camera");
}

Vec3 pointer_in_world(float distance) { return main_camera().screen_to_world(Vec3(pointer_position(), distance)); }

Vec2 Camera::view_size() const { return target ? target->size() : screen_size(); }

Vec2 Camera::half_extent_at(float distance) const {
    // At 50 degrees and a distance of 10, half the height is 10 * tan(25°), about 4.66; a view of
    // 1600 by 800 then has half a width of about 9.33. An orthographic view is the same at every
    // distance.
    float height = orthographic ? orthographic_size : distance * std::tan(glm::radians(field_of_view) / 2);
    return {height * view_size().x / view_size().y, height};
}

Mat4 Camera::view_matrix() const {
    Mat4 view = glm::mat4_cast(glm::conjugate(object().rotation()));
    // `view` is still a pure rotation here, so this column becomes the eye's negated position
    // turned into camera space. That puts the eye at the origin.
    view[3] = view * Vec4(-object().position(), 1);
    return view;
}

Mat4 Camera::projection_matrix() const {
    Vec2 half = half_extent_at(near_plane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane);
}

Vec3 Camera::world_to_screen(Vec3 point) const { return ScreenProjection(*this).world_to_screen(point); }

ScreenProjection::ScreenProjection(const Camera& camera)
    : turn_(glm::conjugate(camera.object().rotation())),
      eye_(camera.object().position()),
      view_(camera.view_size()),
      orthographic_(camera.orthographic),
      orthographic_size_(camera.orthographic_size),
      tan_half_view_(std::tan(glm::radians(camera.field_of_view) / 2)) {}

Vec3 Camera::screen_to_world(Vec3 screen_point) const {
    // Pixels become -1 to 1 across the view, then world units at that distance: x = 400 in a view
    // 1600 wide gives -0.5, half way from the middle to the left edge.
    Vec2 across = (Vec2(screen_point) / view_size() * 2.f - 1.f) * half_extent_at(screen_point.z);
    return object().position() + object().rotation() * Vec3(across, screen_point.z);
}

Ray Camera::ray_through(Vec2 screen_point) const {
    // Orthographic rays all run straight ahead and differ only in where they start. In perspective
    // they fan out, so the direction goes through the point's place at distance 1.
    Vec2 across = orthographic ? Vec2(0) : (screen_point / view_size() * 2.f - 1.f) * half_extent_at(1);
    return {screen_to_world(Vec3(screen_point, near_plane)), glm::normalize(object().rotation() * Vec3(across, 1))};
}
