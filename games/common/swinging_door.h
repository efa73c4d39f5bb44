#pragma once

#include "engine/tween/tween.h"
#include "games/common/swipe.h"

// An oven door, opened twice and shut once between. Each flag is true once its move is made or while it is not yet
// allowed; a subclass says which gesture makes the move and what follows.
class SwingingDoor : public Component {
public:
    bool canOperate = false;  // presses are taken
    bool dragDown = false;    // the first opening
    bool dragUp = true;       // the shutting
    bool dragDownAgain = true;

    void GetControl() { canOperate = true; }
    void messages(Messages& m) override { m.add("GetControl", &SwingingDoor::GetControl); }

protected:
    // Ends the gesture and turns the door, which is then busy for 1.2 s.
    void swing(Vec3 angles, float time, Ease ease) {
        swipe.end();
        isAnimating = true;
        turn(object(), angles, time, ease);
        start(AnimationRunningE());
    }

    void on_press() override {
        if (!canOperate) return;
        swipe.begin();
        debug_log("downMouse");
    }
    void on_release() override { swipe.end(); }

    Swipe swipe;
    bool isAnimating = false;

private:
    Routine AnimationRunningE() {
        co_await seconds(1.2f);
        isAnimating = false;
    }
};
