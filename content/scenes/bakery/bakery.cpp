#include "content/scenes/bakery/bakery.h"

#include "content/props/ui/settings_panel.h"
#include "content/props/viewpoint.h"
#include "content/sound/controllers.h"
#include "engine/render/camera.h"
#include "games/cake/decorating_manager.h"

namespace {

constexpr Pose kAnchor{.at = {10.13f, -0.3f, -0.08f}, .angles = {40, 0, 0}};
constexpr Pose kCameraParent{.at = {-10.13f, 0, -2.64f}};
constexpr Pose kOpeningView{.at = {4.4f, 5.1f, 7.1f}, .angles = {-26, 0, 0}};
constexpr Pose kLensAtCounter{.at = {0, 0.5f, -0.1f}, .angles = {13, 0, 0}};

CameraRig add_rig(Object& root) {
    Object& anchor = root.add_child("CameraAnchor", kAnchor);
    Object& parent = anchor.add_child("CameraParent", kCameraParent);
    Object& mover = parent.add_child("CameraMover", kOpeningView);
    Object& lens = mover.add_child("Camera", kLensAtCounter);
    lens.tag = kMainCameraTag;
    return {anchor, parent, mover, lens, lens.add<Camera>()};
}

}  // namespace

Bakery add_bakery(Object& root, DecoratingManager& manager) {
    Bakery bakery{root, add_level_interface(root), add_bakery_sound(root), add_rig(root)};
    add_settings_panel(root, DishFamily::Cake);
    manager.anchorCamera = bakery.rig.anchor;
    manager.cameraParent = bakery.rig.parent;
    manager.cameraGO = bakery.rig.mover;
    return bakery;
}

Object& add_station(const Bakery& bakery, std::string name, Vec3 subject, float distance, float pitch) {
    const Vec3 eye = viewpoint(subject, distance, pitch).at;
    const Vec3 angles = Vec3(pitch, 0, 0) - kLensAtCounter.angles;
    Object& station = bakery.rig.parent.add_child(std::move(name));
    return station.set_position(eye - from_euler(angles) * kLensAtCounter.at).set_local_angles(angles - kAnchor.angles);
}
