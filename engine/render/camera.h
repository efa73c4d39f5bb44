#pragma once

#include "engine/core/object.h"
#include "engine/render/texture.h"

inline constexpr const char* kMainCameraTag = "MainCamera";

// Looks along its object's +z; the object's scale does not count. Screen points are pixels with the origin at the
// bottom left, and their z is the distance along the forward axis.
class Camera : public Component {
public:
    float field_of_view = 50;  // vertical, in degrees
    bool orthographic = false;
    float orthographic_size = 5;  // half the height of the view
    float near_plane = 0.1f;
    float far_plane = 100;
    Color background = rgb(0xFFE7AE);
    bool clears = true;     // otherwise it draws over the cameras before it
    int order = 0;          // cameras draw from the lowest order up
    unsigned layers = ~0u;  // one bit for each layer that it sees
    TexturePtr target;      // draws here in place of the screen

    Vec2 view_size() const;
    Mat4 view_matrix() const;
    Mat4 projection_matrix() const;  // depth from -1 at the near plane to 1 at the far one

    Vec3 world_to_screen(Vec3 point) const;
    Vec3 screen_to_world(Vec3 screen_point) const;
    Ray ray_through(Vec2 screen_point) const;  // starts on the near plane

    void on_enabled() override;
    void on_disabled() override;

private:
    Vec2 half_extent_at(float distance) const;
};

// A camera's pose and lens read once, to place many points on the screen in one step; the same as its
// `world_to_screen` until it moves.
class ScreenProjection {
public:
    explicit ScreenProjection(const Camera& camera);
    // Inline, for the loops over every point of a mesh.
    Vec3 world_to_screen(Vec3 point) const {
        Vec3 seen = turn_ * (point - eye_);
        float distance = std::abs(seen.z) < 1e-9f ? 1e-9f : seen.z;
        float height = orthographic_ ? orthographic_size_ : distance * tan_half_view_;
        Vec2 half{height * view_.x / view_.y, height};
        return {(Vec2(seen) / half + 1.f) / 2.f * view_, seen.z};
    }

private:
    Quat turn_;  // from the world to the camera
    Vec3 eye_;
    Vec2 view_;
    bool orthographic_;
    float orthographic_size_, tan_half_view_;
};

// The enabled cameras on active objects, in the order in which they came on.
const std::vector<Camera*>& live_cameras();
// The live camera tagged "MainCamera".
Camera* find_main_camera();
// The same, where there being none is an engine error.
Camera& main_camera();
// The world point under the pointer at that distance from the main camera.
Vec3 pointer_in_world(float distance);
