#pragma once

#include "engine/physics/ray_cast.h"

class Camera;
class SpriteRenderer;

// Looks along the pointer on every step and tells whether it is over the dish. A ray that meets nothing changes
// nothing, so a scene wants a collider behind the dish too.
class RayPicker : public Component {
public:
    Ref<Camera> camera;
    std::optional<RayHit> hit;  // the last one
    bool canDraw = false;       // the pointer is over the dish

protected:
    virtual bool is_dish(const Object& object) const = 0;
    // Runs once `hit` and `canDraw` are up to date.
    virtual void on_hit() = 0;
    virtual void on_miss() {}

private:
    void on_update() override;
};

// A picker for painting: it shows a cursor over the dish, and lifting the finger ends the stroke.
class CursorPicker : public RayPicker {
public:
    Ref<SpriteRenderer> srOfCursor;

protected:
    void on_hit() override;
};
