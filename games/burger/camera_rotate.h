#pragma once

#include "engine/engine.h"
#include "engine/ui/slider.h"

// Tilts the view of the finished burger, by a degree for each step in which the finger moves up or down.
class CameraRotate : public Component {
public:
    Ref<Object> myCameraAnchor;
    bool camRotate = false;
    Ref<Slider> sliderCam;  // holds the tilt, and limits it

    void OnSliderChange() {
        const Vec3 angles = myCameraAnchor->local_angles();
        myCameraAnchor->set_local_angles({sliderCam->value(), angles.y, angles.z});
    }

private:
    void on_update() override {
        if (!camRotate) return;
        if (pointer_pressed()) previousPos = pointer_position();
        const float differenceY = pointer_position().y - previousPos.y;
        if (!pointer_held() || std::abs(differenceY) <= 0.5f) return;
        sliderCam->set_value(sliderCam->value() + glm::sign(differenceY));
        previousPos = pointer_position();
    }

    Vec2 previousPos{0};
};
