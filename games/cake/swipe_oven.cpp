/*
 * Leads the player through the oven by swipes, with the pan, door and button taking turns. The
 * door is swiped open, the pan swiped in, the door swiped shut and the button pressed. After the
 * bake the door is opened again, the pan is pulled out, and the bake is reported. Each part
 * ignores swipes until another part or its own routine sets canOperate, and the drag flags tell
 * which swipe is due. A routine that never hands the turn on would leave the player stuck.
 */
#include "games/cake/swipe_oven.h"

#include "games/common/moves.h"

namespace {

constexpr Vec3 kOvenView{1.88f, 2.35f, 7.9f};
constexpr Vec3 kOvenViewAngles{-40, 0, 0};
constexpr Vec3 kBakingView{1.88f, 3.7f, 10.3f};
constexpr Vec3 kPanSetAside{4.63f, -0.337f, 8.99f};
constexpr Vec3 kDoorOpen{85, 0, 0};

}  // namespace

void SwipeOvenPan::GetControl() {
    ready_collider();
    glide_and_turn(cameraGO, kOvenView, kOvenViewAngles, 0.7f, Ease::InOutCirc, 1);
    _cakeOvenDoor->object().send("GetControl");
}

void SwipeOvenPan::on_press() {
    if (!canOperate) return;
    swipe_.begin();
    debug_log("downMouse");
}

void SwipeOvenPan::on_update() {
    if (!canOperate) return;
    // The flags fix the order: up into the oven first, and down again only after that.
    if (!dragUp && swipe_.went_up()) {
        dragUp = true;
        slide(kInOven, Ease::InOutCirc, EnterBakingPanToOvenE());
    } else if (dragUp && !dragDown && swipe_.went_down()) {
        dragDown = true;
        slide(kAtOvenMouth, Ease::OutBack, AfterTrayPulledOutE());
    }
}

void SwipeOvenPan::slide(Vec3 to, Ease ease, Routine then) {
    // Ends the current swipe and shuts the pan to input, so one movement of the finger can't
    // trigger two slides. The routine passed in decides who has the next turn.
    swipe_.end();
    canOperate = false;
    glide(object(), to, 0.6f, ease);
    start(std::move(then));
    soundController().PlayToolBeginSound();
}

Routine SwipeOvenPan::EnterBakingPanE() {
    co_await seconds(1);
    bakingTray->show();
    glide(object(), kAtOvenMouth, 0.6f, Ease::InOutCirc);
    came_to_oven();
    // Longer than the 0.6-second glide, so the pan stands still before it accepts a swipe.
    co_await seconds(1);
    canOperate = true;
}

Routine SwipeOvenPan::EnterBakingPanToOvenE() {
    co_await seconds(1);
    // Clearing this arms the door's closing swipe; with it set, swiping up would do nothing.
    _cakeOvenDoor->dragUp = false;
    _cakeOvenDoor->canOperate = true;
}

Routine SwipeOvenPan::PulloutBakingTrayFromOvenE() {
    co_await seconds(1);
    canOperate = true;
    // Makes the downward swipe count, now that the door is open again.
    dragDown = false;
}

Routine SwipeOvenPan::AfterTrayPulledOutE() {
    // Lets the 0.6-second pull finish before the pan is moved aside.
    co_await seconds(0.8f);
    glide(object(), kPanSetAside, 0.8f, Ease::InOutCirc);
    co_await seconds(1);
    _cakeOvenDoor->OvenDoorClosed();
    door_shut();
    co_await seconds(1);
    // Comes last, 2.8 seconds after the swipe, when the pan is aside and the door has closed.
    report_baked();
}

void SwipeOvenButton::CanStartOven() {
    canIgniteOn = true;
    ovenHint->show();
}

void SwipeOvenButton::on_press() {
    Press press = take_press();
    if (press == Press::On) door().DoorCloseNowBaking();
    if (press == Press::Off) switched_off();
    ovenHint->hide();
}

void SwipeOvenDoor::on_update() {
    if (!canOperate || isAnimating) return;
    if (!dragDown && swipe.went_down()) {
        dragDown = true;
        canOperate = false;
        open();
        _cakeBakingPan->EnterBakingPan();
    } else if (dragDown && !dragUp && swipe.went_up()) {
        dragUp = true;
        // The door now stays shut to swipes until step_back, after the bake, gives it back its
        // turn.
        canOperate = false;
        swing(Vec3(0), 0.6f, Ease::InOutCirc);
        _cakeOvenButton->CanStartOven();
        soundController().PlayOvenDoorSound();
    } else if (!dragDownAgain && swipe.went_down()) {
        // With all three flags set, no later swipe matches a branch, although canOperate is still
        // true.
        dragDownAgain = true;
        open();
        _cakeBakingPan->PulloutBakingTrayFromOven();
    }
}

void SwipeOvenDoor::open() {
    swing(kDoorOpen, 0.8f, Ease::OutBounce);
    soundController().PlayOvenDoorSound();
}

void SwipeOvenDoor::OvenDoorClosed() { turn(object(), Vec3(0), 0.6f, Ease::InOutCirc); }

Routine SwipeOvenDoor::look_in_and_heat(float before_light) {
    co_await seconds(0.5f);
    glide(cameraGO, kBakingView, 0.7f, Ease::InOutCirc, 1);
    co_await seconds(before_light);
    ovenLight->enable();
    co_await seconds(2);
    soundController().PlayBakingSound();
    tweenRotFan->enable();
}

Routine SwipeOvenDoor::fade_light() {
    // Forty steps of 0.1 take 4 off the intensity in about 1.2 seconds; a light that began at 4 is
    // dark when it is switched off.
    for (int i = 0; i < 40; ++i) {
        ovenLight->intensity -= 0.1f;
        co_await seconds(0.03f);
    }
    ovenLight->disable();
    tweenRotFan->disable();
}

// Ends the bake by giving the door its last swipe. For the cake the whole routine takes about 13
// seconds: 3 to light and heat, 6 to bake, 1.2 to fade and 2.8 here.
Routine SwipeOvenDoor::step_back(float before_reopening) {
    co_await seconds(2);
    glide(cameraGO, kOvenView, 0.8f, Ease::InOutCirc, 1);
    co_await seconds(before_reopening);
    // Without this the reopening branch in on_update would not match, and the pan could not be
    // pulled out.
    dragDownAgain = false;
    canOperate = true;
    _cakeOvenButton->SwitchOffOven();
}
