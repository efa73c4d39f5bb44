// An oven whose tray is tapped in and out. These two hold the gestures and the moves; a member tells the other parts
// of the oven, and the player, what comes next. hinted_oven.h does that with hint hands.
#pragma once

#include "engine/physics/collider.h"
#include "games/common/swinging_door.h"

// A swipe down opens it and a press shuts it. Setting `canOperate` allows the next move; the second opening also needs
// `dragDownAgain` cleared.
class TrayOvenDoor : public SwingingDoor {
protected:
    TrayOvenDoor() { dragUp = false; }

    virtual void play_door_sound() = 0;
    virtual void opened() = 0;
    virtual void shut() = 0;
    virtual void reopened() = 0;
    // When the tray has left.
    void fall_shut() { turn(object(), Vec3(0), 1); }

private:
    void on_update() override;
    void move(Vec3 angles);
};

// Comes to the open door, is tapped in, is tapped out after the bake, and goes to the counter.
class OvenTray : public Component {
public:
    Ref<BoxCollider> _boxCollider;
    bool canPushInTray = false, canPullOutTray = false, canInteract = false;

    void EnterBakingPan() { start(EnterBakingPanE()); }
    void PulloutBakingTrayFromOven() { start(PulloutBakingTrayFromOvenE()); }
    void EnableColliderForSauceTransfer() { _boxCollider->enable(); }
    void messages(Messages& m) override;

protected:
    struct Places {
        Vec3 in_front, inside, after_baking;  // local
    };
    virtual Places places() const = 0;

    // In the order in which they happen.
    virtual void sets_off() {}
    virtual void awaits_push() {}
    virtual void pushed_in() = 0;
    virtual void awaits_pull() = 0;
    virtual void pulled_out() {}
    virtual void set_down() = 0;

private:
    void on_press() override;
    Routine EnterBakingPanE();
    Routine PulloutBakingTrayFromOvenE();
    Routine BakedE();
};
