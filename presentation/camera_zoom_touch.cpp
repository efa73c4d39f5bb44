/*
 * Adds the change in the distance between two fingers, scaled, to the camera's orthographic size
 * or its field of view, within limits.
 */
#include "presentation/camera_zoom_touch.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/render/camera.h"

void CameraZoomTouch::on_update() {
    if (touches().size() != 2) return;
    const Touch &a = touches()[0], &b = touches()[1];
    // Positive as the fingers close: from 300 to 280 pixels apart gives 20, which at a speed of
    // 0.5 widens the field of view by 10 degrees.
    const float closed_by =
        glm::distance(a.position - a.movement, b.position - b.movement) - glm::distance(a.position, b.position);
    if (myCamera->orthographic) {
        myCamera->orthographic_size = std::max(myCamera->orthographic_size + closed_by * orthoZoomSpeed, 0.1f);
    } else {
        myCamera->field_of_view = std::clamp(myCamera->field_of_view + closed_by * perspectiveZoomSpeed, 20.f, 80.f);
    }
}
