#pragma once

#include "engine/core/object.h"

class Camera;

// Two fingers zoom the camera: in as they spread, out as they close.
class CameraZoomTouch : public Component {
public:
    float perspectiveZoomSpeed = 0.5f;  // degrees for each pixel
    float orthoZoomSpeed = 0.5f;        // world units for each pixel
    Ref<Camera> myCamera;

private:
    void on_update() override;
};

namespace DonutGame {
using ::CameraZoomTouch;
}
