#pragma once

#include "engine/core/object.h"

// Eases its object's +z round the vertical, toward the point of its own floor that the finger is dragging over.
class LookTowardsMouse : public Component {
public:
    Vec3 targetPoint{0};  // the last such point, in the world
    float speed = 5;

private:
    void on_start() override { turn_toward_pointer(); }
    void on_update() override;
    void turn_toward_pointer();
};

namespace DonutGame {
using LookTowardsMouse = ::LookTowardsMouse;
}
