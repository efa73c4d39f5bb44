#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "games/common/drag_to_drop.h"

// What is dragged into the pan, onto the plate and onto the bun.
namespace susuage {

inline constexpr const char* kPanTag = "PanCollider";
inline constexpr const char* kPlateTag = "PlateCollider";
inline constexpr const char* kBunTag = "BunCollider";

// Nothing arms these tools: the scene keeps each hidden or out of view until its step.
class SandwichTool : public DragToDrop {
public:
    Ref<BoxCollider> _boxCollider;
    bool canMove = true;
    Ref<Object> _manager;
    std::string methodToCall;

protected:
    virtual void place_on(Object& target) = 0;
    void pick_up() override;
    void let_go() override;

private:
    bool is_armed() const override { return canMove; }
    void follow() override;
    void drop_on(Object& target) override;
};

class Sausage_ButterBowl : public SandwichTool {
public:
    static constexpr Vec3 kOverPan{-25.89f, 11.07f, 20.6f};

    Ref<Object> butterParent, fryingPan;
    Ref<Animator> _anim;  // tips the butter out, and ends with the event "ButterTransfered"

    void ButterTransfered();
    void messages(Messages& m) override;

private:
    bool is_target(const Object& other) const override { return other.tag == kPanTag; }
    void place_on(Object&) override { start("PlayAnimE"); }
    Routine PlayAnimE();
    Routine MoveBackE();
};

// Makes two trips: raw from its plate to the pan, and fried back again.
class Sausage_SausageToPan : public SandwichTool {
public:
    std::string methodToCall2;  // the second trip's report
    Vec3 frypanPos{0};

    void PanToPlate();
    void messages(Messages& m) override { m.add("PanToPlate", &Sausage_SausageToPan::PanToPlate); }

private:
    bool is_target(const Object& other) const override { return other.tag == (fried ? kPlateTag : kPanTag); }
    void place_on(Object&) override;
    void let_go() override;

    bool fried = false;
};

class Sausage_SausageToBun : public SandwichTool {
public:
    Vec3 posOnBun{0};  // under the object that it is dropped on

private:
    bool is_target(const Object& other) const override { return other.tag == kBunTag; }
    void place_on(Object& bun) override;
};

class Sausage_SauceBottle : public SandwichTool {
public:
    static constexpr Vec3 kOverBun{-2.433319f, 1.346361f, 0}, kTilt{15.9f, 0, 160};
    static constexpr float kAwayX = 6;
    static constexpr float kSqueezeTime = 2;

    Ref<Object> sauceToEnable;

private:
    void on_start() override { SandwichTool::let_go(); }
    bool is_target(const Object& other) const override { return other.tag == kBunTag; }
    void pick_up() override;
    void let_go() override;
    void place_on(Object&) override;
    Routine MoveBackE();
};

}  // namespace susuage
