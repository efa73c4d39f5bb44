#pragma once

#include "engine/services/device_camera.h"
#include "engine/tween/tween_component.h"

// Shows what the device's camera sees on a plane. Without such a camera the plane's picture stays transparent.
class CameraTest : public Component {
public:
    DeviceCamera mCamera;
    std::vector<std::string> devices;
    Ref<Object> plane;

    virtual void Camera() { mCamera.play(); }
    virtual void Capture() { mCamera.stop(); }

protected:
    void on_start() override;
};

namespace DonutGame {

// The photo mode: whenever its object is shown, it poses the cake in front of the live picture.
class CameraTest : public ::CameraTest {
public:
    Ref<TweenComponent> _tweenRotCake;  // on the cake
    Ref<Object> cameraAnchor, cameraGO;
    Ref<Object> normalUI, cameraUI, leftRightButtons;

    void Camera() override;
    // Goes back to the normal view.
    void Capture() override;
    void CameraFlip();

private:
    void on_enabled() override;
    void on_start() override;
    void hold_pose();
    void show_photo_controls(bool shown);
    Routine AdjustAgainE();

    bool isFirstTime = true;
};

}  // namespace DonutGame
