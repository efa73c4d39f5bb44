// Donuts that are dragged, one at a time, onto a plate or into a box.
#pragma once

#include "engine/physics/collider.h"
#include "games/common/finger_drag.h"

class Boxes_Donut_Manager;
class MANAGER_DonutMaker;

inline constexpr const char* kDonutPlateTag = "DonutPlate";
inline constexpr const char* kDonutBoxTag = "DonutBox";

// Only the donut whose press was accepted follows the finger, and only its release frees the others.
class CarriedDonut : public Component {
public:
    bool canIntract = false;
    Ref<BoxCollider> _boxColl;
    Vec3 returningPos{0};
    bool collided = false;

    void canInteract() { canIntract = true; }
    void disableCanInteract() { canIntract = false; }
    void messages(Messages& m) override;

protected:
    explicit CarriedDonut(const char* target_tag) : target_tag_(target_tag) {}
    // Shared by all the donuts: one of them is on its way.
    virtual bool& travelling() = 0;
    virtual void follow() = 0;
    virtual void landed() = 0;
    void carry_at(float world_height);

    FingerDrag finger;

private:
    void on_press() override;
    void on_drag() override;
    void on_release() override;
    void on_trigger_enter(Object& other) override;
    Routine boolReset();

    const char* target_tag_;
    bool held_ = false;
};

class PlateDonut : public CarriedDonut {
public:
    Ref<MANAGER_DonutMaker> _manager_donut;

    PlateDonut() : CarriedDonut(kDonutPlateTag) {}

private:
    bool& travelling() override;
};

class Donut_Oven_Plate : public PlateDonut {
public:
    float incY = 0;  // the world height at which it is carried

private:
    void follow() override { carry_at(incY); }
    void landed() override;
};

class Donut_Machine_Plate : public PlateDonut {
    void follow() override { finger.carry_above(object(), returningPos.y); }
    void landed() override;
};

class Donut_MoveTo_Box : public CarriedDonut {
public:
    Ref<Boxes_Donut_Manager> boxes_manager_donut;
    float incY = 0;

    Donut_MoveTo_Box() : CarriedDonut(kDonutBoxTag) {}

private:
    bool& travelling() override;
    void follow() override;
    void landed() override;
};
