/*
 * Runs the oven and the donut machine as chains of timed routines. Opening a door or lid brings up
 * or arms the food, shutting it for the first time arms the switch, and the switch runs a timer
 * and then waits for the press that makes the door usable again. Steps are joined partly by direct
 * calls and partly by message names, many of them set from outside as strings. Tweens run on their
 * own, so a routine waits kMoveTime before a step that needs the move finished.
 */
#include "games/donut_bread/cookers.h"

#include "engine/tween/sequence.h"
#include "games/donut_bread/kitchen_steps.h"

namespace {

constexpr float kMoveTime = 0.5f;
constexpr Vec3 kLidUp{-90, 0, 0};

}  // namespace

void CookerDoor::messages(Messages& m) {
    m.add("CanIntract2", &CookerDoor::CanIntract2);
    m.add("BowlOutE", &CookerDoor::BowlOutE);
    m.add("MuffinTrayToOvenDoorE2", &CookerDoor::MuffinTrayToOvenDoorE2);
    LeverMachine::messages(m);
}

void CookerDoor::swing(Vec3 angles) {
    turn(hinge(), angles, kMoveTime);
    donut_sounds().PlayOvenDoorSound();
}

// While isFirstTime holds, shutting makes the door dead: canIntract is false and the collider is
// off until CanAgainInteractE restores them. Later shuttings leave canIntract true and do not arm
// the switch again.
void CookerDoor::lowered() {
    swing(Vec3(0));
    canIntract = !isFirstTime;
    if (!isFirstTime) return;
    collider().disable();
    start(CanDoorInteractE());
}

Routine CookerDoor::CanAgainInteractE() {
    co_await seconds(0.3f);
    CanIntract();
    collider().enable();
}

Routine CookerDoor::BowlOutE() {
    co_await seconds(1);
    glide(load(), TrayInPos, kMoveTime);
    co_await seconds(kMoveTime);
    hintToHookDownMachine->show();
    // Set after the load has reached TrayInPos; set earlier, the door could be shut on a load
    // still moving.
    canIntract = true;
}

// ---- The oven

void Bread_OvenMachine::raised() {
    swing(kOpen);
    start(isFirstTime ? MuffinTrayToOvenDoorE() : MuffinTrayToOvenDoorE2());
}

// The first opening brings the tray to the door once the door has swung. After that,
// MuffinTrayToOvenDoorE2 just arms it where it lies.
Routine Bread_OvenMachine::MuffinTrayToOvenDoorE() {
    co_await seconds(kMoveTime);
    glide(muffinDonutGO, TrayInPos, kMoveTime);
    co_await seconds(kMoveTime);
    muffinDonutGO->send("CanIntract");
    TrayInHint->show();
}

Routine Bread_OvenMachine::MuffinTrayToOvenDoorE2() {
    co_await seconds(kMoveTime);
    muffinDonutGO->send("CanIntract");
    TrayOutHint->show();
}

Routine Bread_OvenMachine::CanDoorInteractE() {
    co_await seconds(kMoveTime);
    _OvenOnButton->CanInteract();
}

void Bread_OvenButton::switched_on() {
    debug_log("down");
    _manager->send(CameraMoveInOvenBaking);
    start(CanStopMachineE());
    donut_sounds().PlayStoveOnSound();
}

void Bread_OvenButton::switched_off() {
    debug_log("down");
    _ovenMachine->CanAgainInteract();
}

Routine Bread_OvenButton::CanStopMachineE() {
    ProgressParent->show();
    const auto bake = [this](float progress) {
        set_browning(matDonutBaked, progress);
        // The donuts grow as they brown: at progress 0.5 the scale is 22 + 4 * 0.5 = 24.
        for (Object& donut : donutsArray) donut.set_local_scale(kRawScale + kRise * progress);
        play_sequence(*this).value(progressFill, progressFill->fill_amount, progress, 0.1f, Ease::InSine);
    };
    co_await run_cooking_timer(bake);
    ProgressParent->require<PositionTween>().play_reverse();
    donut_sounds().StopStoveOnSound();
    // Gives the reversed tween time to play before the panel is hidden.
    co_await seconds(0.5f);
    ProgressParent->hide();
    _manager->send(CameraMoveOutOvenBaking);
    await_press();
}

void Bread_PanEnter::CanIntract() {
    canIntract = true;
    boxCollider->enable();
}

void Bread_PanEnter::on_drag() {
    // Drags repeat while the finger moves, so the first one clears the flag and the rest return
    // here until CanIntract is sent again.
    if (!std::exchange(canIntract, false)) return;
    boxCollider->disable();
    // True means the pan has yet to go in. The first accepted drag reads true and sends
    // OvenOpenToCall; the second reads false and sends OvenCloseToCall.
    const bool going_in = std::exchange(panInOven, false);
    (going_in ? TrayInHint : TrayOutHint)->hide();
    methodGO->send(going_in ? OvenOpenToCall : OvenCloseToCall);
}

// ---- The donut machine

void Bread_DonutMachine::raised() {
    swing(kLidUp);
    isFirstTime ? start(PastryBagToDonutE()) : _manager->send(managerMethodToCall);
}

Routine Bread_DonutMachine::PastryBagToDonutE() {
    co_await seconds(kMoveTime);
    PastryForDonutMachineGO->show();
    co_await seconds(0.5f);
    _manager->send("pastryForDonutMethod");
    PastryForDonutMachineGO->send("CanIntract");
}

// Not started by raised(), unlike the oven's: here a later opening calls the manager, and this
// runs by its message name.
Routine Bread_DonutMachine::MuffinTrayToOvenDoorE2() {
    co_await seconds(kMoveTime);
    PastryForDonutMachineGO->send("CanIntract");
}

Routine Bread_DonutMachine::CanDoorInteractE() {
    co_await seconds(0.2f);
    _manager->send("cameraRotateOnDonutMachine");
    _donutMachineOnButton->CanInteract();
}

void Bread_DonutMachineButton::switched_on() {
    start(CanStopMachineE());
    donut_sounds().PlayDonutMachineOnSound();
}

Routine Bread_DonutMachineButton::CanStopMachineE() {
    glide_along(DonutTimerBG, Axis::X, kTimerShownX, kMoveTime);
    co_await seconds(kMoveTime);
    _donutScaleTween->play_forward();
    const auto bake = [this](float progress) {
        donutTimerFill->fill_amount = progress;
        set_browning(matDonutBaked, progress);
    };
    co_await run_cooking_timer(bake);
    donut_sounds().StopDonutMachineOnSound();
    _donutScaleTween->disable();
    co_await seconds(0.5f);
    glide_along(DonutTimerBG, Axis::X, kTimerHiddenX, kMoveTime);
    await_press();
}
