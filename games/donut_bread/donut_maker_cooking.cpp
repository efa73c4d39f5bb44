/*
 * Runs the three ways of cooking, each from its button to the point where donuts can be put on a
 * plate. The oven and the machine hand over to their doors and switches and go on when a message
 * comes back, while the fryer's timer runs here. Each path opens with a cut to its station, hides
 * the mixing props behind the fade and arms its first tool after the picture is back. They share
 * the camera and the fade, so one path is meant to run at a time.
 */
#include "games/donut_bread/donut_maker.h"
#include "games/donut_bread/fryer_tools.h"
#include "games/donut_bread/kitchen_steps.h"

// ---- The oven

void MANAGER_DonutMaker::oven_Cooking() {
    donut_sounds().PlayButtonTapSound();
    GreaseLoafPan();
}

Routine MANAGER_DonutMaker::GreaseLoafPanE() {
    cut_to(oilSprayPos);
    co_await seconds(0.5f);
    set_all_active({cookingPanel, bowlGO, timerGO}, false);
    cut_to_station(muffinPan->show(), breadInitialPos);
    oilSpray->show();
    co_await seconds(0.5f);
    clear_fade();
    // Another half second after the fade is cleared, so the spray cannot be used before the player
    // sees it.
    co_await seconds(0.5f);
    oilSpray->send("CanIntract");
    OilLayerMethod();
}

// The fast fade starts ahead of the one in Baking, which then cuts to the oven.
Routine MANAGER_DonutMaker::OilSprayedE() {
    co_await seconds(0.1f);
    Fade::_instance->FadeInFast();
    Baking();
}

Routine MANAGER_DonutMaker::BakingE() {
    cut_to(camOvenBakingPos);
    co_await seconds(0.7f);
    cut_to_station(muffinPan, breadBakingInitialPos);
    clear_fade();
    OvenDoor->send("CanIntract");
}

// The slide into the oven begins here, in spite of the name. "CanIntract2" arms the shutting of
// the door, whereas "CanIntract" in BakingE armed its opening.
void MANAGER_DonutMaker::MuffinDonutTrayInAnimDone() {
    ovenCloseHint->show();
    OvenDoor->send("CanIntract2");
    glide(muffinPan, kTrayInOven, 0.5f);
}

void MANAGER_DonutMaker::MuffinDonutTrayOutAnimDone() {
    glide(muffinPan, kTrayOutOfOven, 0.5f);
    BakingDone();
}

Routine MANAGER_DonutMaker::BakingDoneE() {
    cut_to(camOvenBakedTrayPos);
    // Outlasts the 0.5 second slide begun in MuffinDonutTrayOutAnimDone. Placed sooner, the pan
    // would still be under that glide's control and be pulled away from panAfterBakePos.
    co_await seconds(0.7f);
    cut_to_station(muffinPan, panAfterBakePos);
    DonutsInTrayOvenBaked->show();
    clear_fade();
    DonutTransferToPlateMethod();
    co_await seconds(1);
    // CarriedDonut starts with canIntract false, so the donuts cannot be dragged until this
    // arrives, a second after the prompt.
    send_to_all(Oven_donuts, "canInteract");
}

// Ends in the same BakingDone as the path through the door, after a fixed 6 seconds. It sets no
// browning itself; that comes through LoafBakeSliderValueChange.
Routine MANAGER_DonutMaker::StartBakingE() {
    glide_to_station(muffinPan, breadBakingPos, 0.5f);
    _animSliderBaking->enable();
    donut_sounds().PlayBakingSound();
    co_await seconds(6);
    donut_sounds().StopBakingSound();
    BakingDone();
}

void MANAGER_DonutMaker::LoafBakeSliderValueChange() { set_browning(matLoafBaked, sliderLoafBake->value()); }

// ---- The donut machine

void MANAGER_DonutMaker::DonutMachine_Cooking() {
    donut_sounds().PlayButtonTapSound();
    start(DonutMachineE());
}

Routine MANAGER_DonutMaker::DonutMachineE() {
    cut_to(cam_DonutMachinePos);
    co_await seconds(0.5f);
    set_all_active({bowlGO, cookingPanel}, false);
    DonutMachine->show();
    co_await seconds(0.5f);
    clear_fade();
    co_await seconds(0.5f);
    donutMachineOpen->send("CanIntract");
}

void MANAGER_DonutMaker::DonutMachineBaking() {
    DonutMachineCloseHint->show();
    donutMachineOpen->send("CanIntract2");
}

// The lead-in to DonutMachineBaking for when the camera must first return to the machine; the lid
// is armed once the fade is cleared.
Routine MANAGER_DonutMaker::DonutMachineBakingE() {
    co_await seconds(1);
    cut_to(cam_DonutMachinePos);
    co_await seconds(0.7f);
    clear_fade();
    DonutMachineBaking();
}

void MANAGER_DonutMaker::DonutDragEnableToPlate() {
    DonutTransferToPlateMethod();
    send_to_all(Machine_donuts, "canInteract");
    glide(plateDonutsParent->show(), kMachinePlatePlace, 0.5f);
}

Routine MANAGER_DonutMaker::BakingDoneDonutMachineE() {
    cut_to(camDonutReadyTablePos);
    co_await seconds(0.7f);
    clear_fade();
}

// ---- The fryer

void MANAGER_DonutMaker::deepFryer_Cooking() {
    donut_sounds().PlayButtonTapSound();
    start(DeepFryerE());
}

Routine MANAGER_DonutMaker::DeepFryerE() {
    cut_to(cam_initialTransferPos);
    co_await seconds(0.5f);
    set_all_active({bowlGO, cookingPanel}, false);
    set_all_active({Deep_Fryer_Tray, Pastry_ForDeepFry}, true);
    co_await seconds(0.5f);
    clear_fade();
    co_await seconds(0.5f);
    pastryForDonutMethod();
    Pastry_ForDeepFry->send("CanIntract");
}

Routine MANAGER_DonutMaker::ReadyForFryerE() {
    cut_to(cam_fryerPos);
    co_await seconds(0.5f);
    cut_to_station(Deep_Fryer_Tray, fryerTrayBakePos);
    fryer_Spoon->show();
    co_await seconds(0.5f);
    clear_fade();
    co_await seconds(0.5f);
    DonutTransferInFryerMethod();
    fryer_Spoon->send("CanIntract");
}

void MANAGER_DonutMaker::donutBakedNow() {
    // Set before the timer bar slides in, so the fryer can move for the whole frying time.
    _dontufryer->canMove = true;
    start(donutBakedE());
}

Routine MANAGER_DonutMaker::donutBakedE() {
    glide_along(FryerTimerBG, Axis::X, kTimerShownX, 0.5f);
    co_await seconds(0.5f);
    fryerTimerPulse->play_forward();
    donut_sounds().FryingSound();
    const auto fry = [this](float progress) {
        fryerTimerFill->fill_amount = progress;
        set_browning(matDonutBaked, progress);
    };
    // Suspends until the timer ends, with fry called along the way; at progress 0.25 the dial is a
    // quarter full and the browning is 0.25.
    co_await run_cooking_timer(fry);
    _dontufryer->canMove = false;
    fryerTimerPulse->disable();
    donut_sounds().StopFryingSound();
    co_await seconds(0.5f);
    glide_along(FryerTimerBG, Axis::X, kTimerHiddenX, 0.5f);
    // With the waits around it, the plate appears 0.5 + 1 + 0.5 = 2 seconds after frying stops,
    // when the bar is gone and the camera has arrived.
    co_await seconds(1);
    glide_to(cam_fryer_DonePos);
    co_await seconds(0.5f);
    DonutTransferToPlateMethod();
    glide(donutFryerPlate->show(), kFryerPlatePlace, 0.5f);
    // Sent before moveUpFryerAnim, so the donuts have the message before the fryer starts to rise.
    send_to_all(Fryer_donuts, "disableRigidBody");
    _dontufryer->moveUpFryerAnim();
}
