// Frying: the stove's knob, the patty that can be nudged round its pan, and the raw steak.
#pragma once

#include "engine/physics/rigid_body.h"
#include "games/burger/carried_piece.h"
#include "games/burger/patty_manager.h"
#include "games/common/two_press_switch.h"

class Burger_StoveBtn : public TwoPressSwitch {
public:
    Ref<Object> hintGO, hintGO2;  // for the on press and the off press
    Ref<Burger_PattyManager> _manager;
    Ref<Object> potSteamParticle;

    Burger_StoveBtn() { canIgniteOn = false; }
    void CanIntract() { start(CanIntractE()); }

private:
    void on_press() override;
    void switch_off();
    void await_off_press();
    bool is_steak() const { return _manager->_pattyType == Burger_PattyManager::PattyType::Steak; }
    Routine CanIntractE();
    Routine FryingPanAnimE();
    Routine FryingSteakE();
};

// A tap pushes it towards the middle of the pan.
class Burger_Patty : public Component {
public:
    bool canIntract = false;
    Ref<RigidBody> rb;
    Vec3 _force{0};  // the speeds of the last nudge
    Ref<Object> borders;

    void CanIntract() { borders->set_active(canIntract = true); }
    void CanNotIntract() { borders->set_active(canIntract = false); }

private:
    void on_press() override;
};

class Burger_SteakPeice : public Burger::CarriedPiece {
public:
    Ref<Burger_PattyManager> _manager;
    Ref<Object> hintGO;

private:
    void on_start() override { CanIntract(); }
    void armed() override { hintGO->show(); }
    void pick_up() override;
    void follow() override;
    void let_go() override;
    bool is_target(const Object& other) const override { return other.tag == "SteakParent"; }
    void drop_on(Object& pan) override;
    Routine CollidedE();
};
