// The two bowls that are carried to their target and pour by themselves, and the bag that one of them fills.
#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween_component.h"
#include "games/common/drag_to_drop.h"

class DonutBowl : public DragToPour {
public:
    Vec3 moveInPos{0};
    Vec3 collidedPos{0};  // where it goes on meeting its target
    std::string otherColliderTag;
    Ref<Object> methodGO;
    std::string methodToCall;

    virtual void CanIntract() { canTransferMixture = true; }
    void messages(Messages& m) override { m.add("CanIntract", &DonutBowl::CanIntract); }

protected:
    bool is_target(const Object& other) const override { return other.tag == otherColliderTag; }
    void pick_up() override;
    void follow() override { finger.carry_above(object(), returningPos.y); }
    void drop_on(Object& target) override;
};

class Donut_ButterBowl : public DonutBowl {
public:
    Vec3 moveAwayPos{0};
    Ref<Animator> _anim;
    std::vector<Ref<Object>> childItems;  // the butter, which stays behind
    Ref<Object> childItemsNewParent;

    void CanIntract() override;

private:
    Routine CollidedE() override;
    Routine ToolEndedE();
};

// The empty piping bag: it slides in and opens, and the mixture bowl closes it and sends it away.
class Bread_Pastry_Empty : public Component {
public:
    static constexpr Vec3 kMixtureBowlPlace{-16.22f, 4.04f, -3.48f};
    static constexpr float kMixtureBowlScale = 0.8f;
    static constexpr float kSecondsToOpen = 1.6f;

    Vec3 initialPos{0}, moveAwayPos{0};
    Vec3 rotateToOpen{0}, rotateToClose{0};
    Ref<Object> mixtureBowl, PastryBodyRotate;

    void Pastry_In();
    void pastryClose() { start(pastryBagClose()); }
    void Pastry_moveOut() { start(MoveOutE()); }
    void messages(Messages& m) override { m.add("Pastry_In", &Bread_Pastry_Empty::Pastry_In); }

private:
    Routine pastryBagOpen();
    Routine pastryBagClose();
    Routine MoveOutE();
};

// It goes back to `moveInPos` after pouring.
class Donut_Mixture_Bowl : public DonutBowl {
public:
    Vec3 AnimPos{0}, rotateTo{0};  // its pouring pose
    Ref<Object> mixtureParticles;
    Ref<ScaleTween> mixtureScale;
    Ref<Bread_Pastry_Empty> _pastry_Empty;

private:
    void let_go() override;
    Routine CollidedE() override;
    Routine ToolEndedE();
};
