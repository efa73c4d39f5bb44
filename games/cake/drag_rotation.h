#pragma once

#include "engine/core/per_launch.h"
#include "engine/tween/tween_component.h"

class Cake_Manager;

// A sideways drag turns the cake and an upright one tilts the camera; whichever begins first keeps the drag. Whatever
// else needs the finger disables it or hides its object.
class DragRotation : public Component {
public:
    Ref<Object> myCameraAnchor;
    Ref<TweenComponent> _cakeTurnTween;
    Ref<Object> cake;
    Ref<Cake_Manager> _cakeManager;

protected:
    virtual float tilt() const = 0;
    virtual void set_tilt(float degrees) = 0;
    virtual void end_drag();
    void on_update() override;

private:
    void follow_drag();

    Vec2 previousPos{0};  // at the press, or at the last step taken
    Vec2 currentPos{0};
    float differenceX = 0, differenceY = 0;  // from `previousPos` to `currentPos`
    bool canCakeRotateManual = false;        // this drag has gone far enough sideways
    bool cakeRotate = false, camRotate = false;
};

// Eases the camera toward the tilt that was chosen.
class CakeAndCameraRotate : public DragRotation {
public:
    float camTargetRotationX = 0;

private:
    float tilt() const override { return camTargetRotationX; }
    void set_tilt(float degrees) override { camTargetRotationX = degrees; }
    void on_start() override { camTargetRotationX = myCameraAnchor->angles().x; }
    void on_update() override;
};

namespace DonutGame {

// Tilts the camera at once.
class CakeAndCameraRotate : public DragRotation {
public:
    static inline PerLaunch<bool> canCakeRotate{true};

private:
    float tilt() const override { return myCameraAnchor->local_angles().x; }
    void set_tilt(float degrees) override;
    void end_drag() override;
};

}  // namespace DonutGame
