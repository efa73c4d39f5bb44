// Dividing dough or mince into balls: a bowl makes one at each press, and the finger carries it to a free spot.
#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace Burger {

// Holds what both bowls share; a derived class gives the number of balls and the message sent to
// the manager when all are placed. Presses do nothing until the GetControl message arrives.
class BallBowl : public Component {
public:
    Template smallDough;
    int smalldoughCount = 0;  // placed so far
    Ref<Object> parent;
    Ref<Object> hintSmallDough;
    Ref<Component> _manager;
    bool canInteract = false;

    void GetControl() { canInteract = true; }
    void SmallDoughTransfer();
    void messages(Messages& m) override { m.add("GetControl", &BallBowl::GetControl); }

protected:
    // Only the pointer to the report is kept, so the text must outlive the bowl; the derived
    // classes pass string literals.
    BallBowl(int balls, const char* report) : balls_(balls), report_(report) {}

private:
    void on_press() override;
    void on_release() override;
    // Counts balls placed, not balls made, so one dropped beside the spots can be replaced by
    // another press.
    bool has_more() const { return canInteract && smalldoughCount < balls_; }

    int balls_;
    const char* report_;
};

// It is gone when it meets a spot or the finger lifts. Once over the tray or the pan, it cannot be dragged back.
class Ball : public Component {
public:
    float returningPosY = 0;
    bool isEnter = false;
    Ref<BoxCollider> boxCollider;

protected:
    explicit Ball(const char* spot_tag) : spot_tag_(spot_tag) {}

private:
    // Called at each update with the finger's position at the ball's depth; the derived class sets
    // the limits of the movement.
    virtual void follow(Vec3 finger) = 0;
    void on_update() override;
    void on_trigger_enter(Object& other) override;

    const char* spot_tag_;
};

// A place for one ball. The derived class decides which tag it accepts and which object appears in
// the ball's stead.
class BallSpot : public Component {
public:
    Ref<Object> hint;
    Ref<BoxCollider> _boxCollider;

protected:
    void take_ball(BallBowl& bowl, Object& placed);
};

}  // namespace Burger

class Burger_BowlSmallDough : public Burger::BallBowl {
public:
    // The fourth ball placed sends the message that starts the manager's routine of the same name.
    Burger_BowlSmallDough() : BallBowl(4, "SmallDoughTransferedE") {}
};

class Burger_DoughInstance : public Burger::Ball {
public:
    static constexpr float kHeight = -0.2999f;

    Burger_DoughInstance() : Ball("SmallDough") {}

private:
    void follow(Vec3 finger) override;
};

class Burger_SmallDough : public Burger::BallSpot {
public:
    Ref<Object> uncookedBun;
    Ref<Burger::BallBowl> _bowlSmallDough;

private:
    void on_trigger_enter(Object& other) override {
        // The two sides check each other's tags: the ball looks for SmallDough, the spot for
        // DoughInstance. Changing a tag on one side only would leave either the ball or the spot
        // without a reaction.
        if (other.tag == "DoughInstance") take_ball(_bowlSmallDough, uncookedBun);
    }
};

class Burger_BowlSmallPatty : public Burger::BallBowl {
public:
    Burger_BowlSmallPatty() : BallBowl(2, "SmallPattyTransferedE") {}

private:
    // The hint is up from the start here, whereas the dough bowl's scene has its manager show one
    // on reaching the tray.
    void on_start() override { hintSmallDough->show(); }
};

class Burger_PattyInstance : public Burger::Ball {
public:
    static constexpr float kHeight = -0.299f;

    Burger_PattyInstance() : Ball("SmallPatty") {}

private:
    void follow(Vec3 finger) override;
};

class Burger_SmallPatty : public Burger::BallSpot {
public:
    Ref<Object> uncooked;
    Ref<Burger::BallBowl> _bowlSmallPatty;

private:
    void on_trigger_enter(Object& other) override {
        if (other.tag == "PattyInstance") take_ball(_bowlSmallPatty, uncooked);
    }
};
