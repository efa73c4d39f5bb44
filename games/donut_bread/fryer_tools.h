#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/physics/collider.h"

class MANAGER_DonutMaker;

// Carries the rings from their tray and drops them into the oil, one for each tap.
class Bread_FrySpoon : public Component {
public:
    static constexpr Vec3 kScoop{2.65f, 0.03f, 0};  // where a donut lies on it
    static constexpr Vec3 kTrayAway{0.58f, 5.4f, -2.88f};

    bool canIntract = false;
    Vec3 initialPos{0}, moveAwayPos{0};
    Vec3 rotateValue{0};  // tipped over the oil
    Ref<Object> methodGO, soundGO;
    std::string methodToCall, soundDoneMethod;
    std::vector<Ref<Object>> donutsObject;  // each with a kinematic body
    std::vector<Vec3> donutSpoonPos, moveToFryer;
    int donutChildIndex = 0;
    Ref<Object> fryer_Tray, DonutsParentInFryer;

    void CanIntract();
    // Leaves and reports at once, whatever is left on the tray.
    Routine ToolEndedE();
    void messages(Messages& m) override;

private:
    void on_press() override;
    Routine spoonMoveToDonutAnim();
    Routine clear_away();
};

// The basket: a press lifts it while the donuts fry, and afterwards tips them onto the plate.
class Donut_Fryer : public Component {
public:
    static constexpr Vec3 kAfterDrop{-0.051f, 0.038f, -0.031f};
    static constexpr std::array kDropPlaces{Vec3(0.036f, 0.007f, 0.009f), Vec3(-0.037f, 0.0204f, 0.014f),
                                            Vec3(-0.0218f, 0.0265f, 0.0615f), Vec3(-0.006f, 0.0327f, -0.0147f)};

    bool canMove = false;   // while frying
    bool animBool = false;  // lifted, and waiting for its tap
    float stationaryY = 0;
    Vec3 moveTo{0};  // over the plate
    Ref<Object> frypan;
    std::vector<Ref<Object>> fryerDonuts;
    Ref<Object> donutPlateParent;
    Ref<MANAGER_DonutMaker> _donutManager;

    void moveUpFryerAnim();
    void CanStartIntract() { canMove = true; }
    void Done();
    void Reset();

private:
    void on_press() override;
    void on_release() override;
    void drop(int index);
    Routine fryerDropAnim();
};

// A fried donut which, if the scene arms it, goes to the plate at a tap.
class Donut_Fryer_Plate : public Component {
public:
    bool canIntract = false;
    Ref<MANAGER_DonutMaker> _manager_donut;
    Ref<BoxCollider> _boxColl;

    void canInteract() { canIntract = true; }
    void disableCanInteract() { canIntract = false; }
    void disableRigidBody();
    void messages(Messages& m) override;

private:
    void on_press() override;
};
