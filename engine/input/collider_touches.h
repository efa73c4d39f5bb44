#pragma once

#include "engine/core/world.h"

// The object that a press at that screen point would go to: none behind a widget that takes touches.
Object* object_under(Vec2 screen_point);

// Sends the pointer's press to the collider under it, and the drag and the release to the same object.
class ColliderTouches : public System {
public:
    void dispatch();

private:
    Ref<Object> pressed_;
};
