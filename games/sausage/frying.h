#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace susuage {

class MANAGER_OnePotWonder;

// Brings the oil to the pan, and then the vegetables.
class SausageFryingVegiesPortion : public Component {
public:
    Ref<Object> oilBottle, vegiesBowl;
    Ref<MANAGER_OnePotWonder> _manager;
    Ref<Object> oilPlane;

    void CanIntract();
    void OilTransfered();
    void VegiesTransfered();
    void VegiesFried() { oilPlane->hide(); }
    void messages(Messages& m) override;
};

// Tips its vegetables into the pan at one tap.
class Sausage_VegiesBowl : public Component {
public:
    static constexpr float kPourTime = 3;

    Ref<Object> vegiesParent;
    Ref<Animator> _anim;  // tilts `bowlGO`
    Ref<Object> fryingPan;
    bool canIntract = false;
    Vec3 initialPos{0}, moveAwayPos{0};
    Ref<Object> bowlGO;
    Ref<Object> _manager;
    std::string methodToCall;

    void CanIntract();
    void messages(Messages& m) override { m.add("CanIntract", &Sausage_VegiesBowl::CanIntract); }

private:
    void on_press() override;
    Routine AnimCompletedE();
};

}  // namespace susuage
