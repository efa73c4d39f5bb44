#pragma once

#include "games/cake/cake_manager.h"

// A piece of fruit. It is made under the finger and carried level with the cake's top, tips over the edge onto the
// side, and stays only if it touches the cake when it is let go. It sits with its trigger on a child of its root.
class CakeToppingObject : public Component, UsesSound {
public:
    Vec3 screenSpace{0};          // its z is the distance from the camera at which the finger carries it
    Vec3 returnPosition{0};       // its y is the height at which it is carried
    Ref<Object> parent;           // the root
    Ref<Object> refrenceTopping;  // the cake's centre
    bool canDrag = false;
    bool isAttached = false;
    Ref<TweenComponent> _cakeTurnTween;
    Ref<Object> cakeAndCamRotate;
    Ref<Cake_Manager> _cakeManager;

private:
    void on_start() override { on_press(); }
    void on_press() override;
    void on_update() override;
    void on_trigger_enter(Object& other) override;
    void on_trigger_exit(Object& other) override;

    bool is_fruit_time() const;
    void follow_finger();
    void let_go();

    float distance = 0;  // from the centre, as of the last step
    float angle = 0;     // the last tilt on the edge
};
