#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"

// The sandwich's bread, and the vegetables that go into it.
namespace susuage {

// Cuts a little further on every step in which the finger moves left, then lifts the loaf's top half aside.
class Sausage_KnifeLoafSlice : public Component {
public:
    static constexpr float kCutThroughX = -1.69f;
    static constexpr Vec3 kLoafOpened{-0.0531f, 0.0036f, 0.0334f}, kLoafOpenedAngles{0, -22, 0};

    Ref<Object> upperLoaf;
    bool canMove = false;
    Ref<Object> manager;

private:
    void on_press() override;
    void on_drag() override;
    Routine LoafSlicedE();

    float xInitial = 0;  // the pointer's, at the last cut
};

class VegiBar : public Component {
public:
    void VegiToEnable(Ref<Object> go);
};

// Reports itself when it is first shown.
class Sausage_SandwichVegies : public Component {
public:
    Ref<Object> _manager;
    std::string methodToCall;

private:
    void on_start() override { _manager->send(methodToCall); }
};

// Springs onto the sandwich at a tap.
class Sausage_BunTop : public Component {
public:
    static constexpr Vec3 kPlaced{0, 1.09f, -0.199f}, kPlacedAngles{45, 0, 0};  // under `parent`

    Ref<BoxCollider> _boxCollider;
    bool canMove = false;
    Ref<Object> parent;
    Ref<Object> _manager;
    std::string methodToCall;

    void CanIntract() { canMove = true; }

private:
    void on_press() override;
};

}  // namespace susuage
