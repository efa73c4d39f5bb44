/*
 * Puts the picture of a chosen camera on a plane, and moves the scene between a photo pose and the
 * normal view. `Camera` and `Capture` are counterparts: what one switches off, moves or shows, the
 * other reverses, so a change to one usually needs its match in the other. The cake's own angles
 * are the exception: `Capture` only hands them back to the tween.
 */
#include "presentation/camera_test.h"

#include "engine/render/mesh_renderer.h"
#include "games/cake/drag_rotation.h"

namespace {

constexpr Vec3 kPhotoCakeAngles{0, 180, 0};
constexpr Vec3 kPhotoTilt{90, 0, 0};
constexpr Vec3 kPhotoView{10, 0, 1.48f};
constexpr Vec3 kNormalTilt{40, 0, 0};
constexpr Vec3 kNormalView{10.13f, 0.07f, 0.71f};

}  // namespace

void CameraTest::on_start() {
    devices = device_camera_names();
    // The second device is preferred and a lone one is taken as it is; with none, the name stays
    // unchanged.
    if (!devices.empty()) mCamera.device_name = devices[devices.size() > 1 ? 1 : 0];
    debug_log(std::to_string(devices.size()));
    plane->require<MeshRenderer>().own_material().set_texture("_MainTex", mCamera.picture);
}

void DonutGame::CameraTest::on_enabled() {
    // Before `on_start` has run, no device is chosen and the plane has no picture, so that first
    // call is left to `on_start`; later enablings enter the photo mode here.
    if (!isFirstTime) Camera();
}

void DonutGame::CameraTest::on_start() {
    ::CameraTest::on_start();
    isFirstTime = false;
    Camera();
}

void DonutGame::CameraTest::Camera() {
    _tweenRotCake->disable();
    hold_pose();
    cameraGO->set_local_position(kPhotoView);
    show_photo_controls(true);
    mCamera.play();
    start("AdjustAgainE", AdjustAgainE());
}

Routine DonutGame::CameraTest::AdjustAgainE() {
    co_await seconds(1);
    hold_pose();
}

void DonutGame::CameraTest::Capture() {
    // Without this, a capture within a second of entering would be followed by `hold_pose`, which
    // would tilt the normal view back to the photo's.
    stop("AdjustAgainE");
    mCamera.stop();
    _tweenRotCake->enable();
    cameraAnchor->set_local_angles(kNormalTilt);
    cameraGO->set_local_position(kNormalView);
    show_photo_controls(false);
    CakeAndCameraRotate::canCakeRotate = true;
}

void DonutGame::CameraTest::CameraFlip() {
    if (devices.size() < 2) return;
    const bool is_first = mCamera.device_name == devices[0];
    // Only the first two devices take turns; under any other name the camera is left running as it
    // is.
    if (!is_first && mCamera.device_name != devices[1]) return;
    mCamera.device_name = devices[is_first ? 1 : 0];
    mCamera.stop();
    mCamera.play();
}

void DonutGame::CameraTest::hold_pose() {
    _tweenRotCake->object().set_local_angles(kPhotoCakeAngles);
    cameraAnchor->set_local_angles(kPhotoTilt);
}

void DonutGame::CameraTest::show_photo_controls(bool shown) {
    normalUI->set_active(!shown);
    leftRightButtons->set_active(!shown);
    cameraUI->set_active(shown);
}
