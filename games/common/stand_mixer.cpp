/*
 * Moves the mixer's head and bowl and runs its motor. The head's two passes differ by
 * `isFirstTime`: the first brings the bowl in and arms the switch, the later one takes the bowl
 * out and reports. Between them the switch runs the motor and, once turned off, hands control back
 * to the head.
 */
#include "games/common/stand_mixer.h"

namespace {

constexpr float kMoveTime = 0.5f;
constexpr float kShortestRun = 5;

}  // namespace

void MixerHead::raised() {
    turn(blenderAnchor, {0, 0, tuning_.raised_roll}, kMoveTime);
    start(isFirstTime ? BowlInE() : BowlOutE());
}

void MixerHead::lowered() {
    turn(blenderAnchor, Vec3(0), kMoveTime);
    if (isFirstTime) {
        _blenderButton->CanInteract();
        // It stays off while the switch has its turn; `CanAgainInteractE` enables it again.
        _blenderCollider->disable();
    } else {
        debug_log("ToolFinishSwitchToNExt");
        report();
    }
}

Routine MixerHead::move_bowl(float delay, Vec3 place) {
    // The head takes 0.5 s to rise, so even the shorter delay, 0.5 s on the way in, holds the bowl
    // back until the head is up. It then arrives 1 s after the lift.
    co_await seconds(delay);
    glide(bowlGO, place, kMoveTime);
    co_await seconds(kMoveTime);
    canIntract = true;
    hintToHookDownMachine->show();
}

Routine MixerHead::CanAgainInteractE() {
    co_await seconds(tuning_.rearm_delay);
    CanIntract();
    _blenderCollider->enable();
}

void MixerSwitch::switched_on() {
    run_motor(true);
    if (_scaleTweenOfBowlItems) _scaleTweenOfBowlItems->enable();
    doughMadeGO->show();
    start(CanStopMachineE());
}

void MixerSwitch::switched_off() {
    run_motor(false);
    _blenderMachine->CanAgainInteract();
}

void MixerSwitch::run_motor(bool running) {
    debug_log("down");
    _tweenRotOfMotor->set_enabled(running);
    _tweenRotOfBowlMixture->set_enabled(running);
    sound_motor(running);
}

Routine MixerSwitch::CanStopMachineE() {
    co_await seconds(kShortestRun);
    if (_scaleTweenOfBowlItems) _scaleTweenOfBowlItems->object().hide();
    // The motor runs for at least 5 s, because a press to stop it is awaited only from here.
    await_press();
}
