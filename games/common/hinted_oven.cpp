/*
 * Links door, tray and switch so that each step arms the next. The opened door calls in the tray,
 * the tray pushed in lets the door close, and the shut door arms the switch. The on press starts
 * the bake, the off press frees the door, and the reopened door sends the tray out. When the tray
 * is set down, the door falls shut and reports.
 */
#include "games/common/hinted_oven.h"

void HintedOvenDoor::GetControl() {
    canOperate = true;
    hintDown->show();
}

void HintedOvenDoor::NowDoorOpenAgain() {
    // Where the bake itself frees the door, the switch may be pressed off after the door has opened.
    if (reopened_) return;
    dragDownAgain = false;
    GetControl();
}

void HintedOvenDoor::OvenDoorClosed() {
    fall_shut();
    report();
}

Routine HintedOvenDoor::dim_light(int times) {
    for (int i = 0; i < times; i++) {
        // From 0.75 with ten steps, the lamp reaches 0 at the eighth and is held there. It goes
        // off after 0.3 s with its intensity still lowered, so enabling it alone does not restore
        // the light.
        ovenLight->intensity = std::max(0.f, ovenLight->intensity - 0.1f);
        co_await seconds(0.03f);
    }
    ovenLight->disable();
}

void HintedOvenDoor::opened() {
    hintDown->hide();
    _BakingPan->EnterBakingPan();
}

void HintedOvenDoor::shut() {
    hintUp->hide();
    _OvenButton->CanStartOven();
}

void HintedOvenDoor::reopened() {
    reopened_ = true;
    hintDown->hide();
    // The door can be reopened without an off press, and the switch's hint would then stay on the
    // screen.
    _OvenButton->hintGO->hide();
    _BakingPan->PulloutBakingTrayFromOven();
}

Routine HintedOvenDoor::NowDoorCloseE() {
    co_await seconds(1);
    canOperate = true;
    hintUp->show();
}

void HintedOvenSwitch::SwitchOffOven() {
    canIgniteOff = true;
    hintGO->show();
}

void HintedOvenSwitch::on_press() {
    const Press press = take_press();
    // An ignored press leaves the hint showing, since the switch may still be waiting for its
    // turn.
    if (press == Press::Ignored) return;
    hintGO->hide();
    if (press == Press::On) _OvenDoor->DoorCloseNowBaking();
    if (press == Press::Off) _OvenDoor->NowDoorOpenAgain();
}

Routine HintedOvenSwitch::CanStartOvenE() {
    co_await seconds(1.2f);
    // The switch is built with this false, so it cannot be turned on before the door has shut and
    // the delay has passed.
    canIgniteOn = true;
    hintGO->show();
}

void HintedOvenTray::pushed_in() {
    hintUp->hide();
    _ovenDoor->NowDoorClose();
}
