// The mincer: cap off, meat in, cap on, switch on and off, cap off, bowl emptied, cap on.
#pragma once

#include "engine/physics/collider.h"
#include "games/burger/carried_piece.h"
#include "games/burger/patty_manager.h"
#include "games/common/two_press_switch.h"

class Burger_MeatPeice;
class Burger_MincerBowl;
class Burger_MincerButton;

// The cap. A finger held on it makes its next move.
class Burger_MincerTop : public Component {
public:
    static constexpr Pose kSetAside{{0.0653f, 0.012f, -0.099f}, {0, 0, 64}};

    bool canIntract = false;
    Ref<Burger_MincerButton> _mincerButton;
    Ref<Burger_MeatPeice> _meatPiece;
    Ref<Burger_MincerBowl> _mincerBowl;
    Ref<Burger_PattyManager> _manager;
    Ref<Object> capPlaceHint, capRemoveHint;
    Ref<BoxCollider> boxCollider;

    void CanCapPlaced() { await_move(capPlaceHint); }
    void CanCapRemoved() { await_move(capRemoveHint); }

private:
    void on_start() override { capRemoveHint->show(); }
    void on_drag() override;
    void await_move(Object& hint);
    void take_off();
    void put_on();
    Routine MincedE();

    // Which move of the cycle comes next: exactly one is set until the fourth, after which none is.
    bool isFirstTime = true, isSecondTime = false, isThirdTime = false, isFourthTime = false;
};

class Burger_MeatPeice : public Burger::CarriedPiece {
public:
    Ref<Object> bowlMeatParent;  // inside the mincer
    Ref<Burger_MincerTop> _mincerTop;
    Ref<Burger_PattyManager> _manager;
    Ref<Object> beef, chicken;

private:
    void on_start() override;
    bool is_target(const Object& other) const override { return other.tag == "MincerBowl"; }
    void drop_on(Object& target) override;
    Routine CollidedE();
};

class Burger_MincerButton : public TwoPressSwitch {
public:
    static constexpr Vec3 kPlateGone{1.7563f, -0.3316f, 0.9742f};
    static constexpr Vec3 kBowlPlace{1.15f, -0.3184f, 0.9713f};

    Ref<Object> hintGO;
    Ref<Burger_MincerTop> _mincerTop;
    Ref<RotationTween> _tweenRotOfBlades;
    Ref<Object> meatParent, mincerTopMeatParent;  // the raw meat's holder, and the one in which it shrinks away
    Ref<Object> mincedMeat, bowlMeatParent;       // the mince, and its holder afterwards
    Ref<Object> plate, bowl;

    void CanStartOven() { start(CanStartOvenE()); }
    void SwitchOffOven();

private:
    void on_press() override;
    Routine CanStartOvenE();
    Routine StartMincingE();
    Routine BowlInPlateOutE();
};

// Tips its mince into the bowl that it is dragged to.
class Burger_MincerBowl : public Burger::CarriedPiece {
public:
    Ref<Object> mincerBowlMincedMeatParent;
    Ref<Object> bowlMeatParent;  // in the receiving bowl
    Ref<Burger_MincerTop> _mincerTop;

private:
    bool is_target(const Object& other) const override { return other.tag == "Bowl"; }
    void drop_on(Object& target) override;
    Routine CollidedE();
};
