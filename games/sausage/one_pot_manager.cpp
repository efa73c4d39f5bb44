/*
 * Runs the bake as a chain of steps. A typical step takes the camera to a station, arms a holder
 * or tool there and puts up a banner; then nothing moves until a message or a button method begins
 * the next step. The slicing, frying and baking holders are shown before the camera goes to them
 * and armed only once it has arrived.
 */
#include "games/sausage/one_pot_manager.h"

#include "games/sausage/oven.h"
#include "games/sausage/sounds.h"

namespace susuage {

using Manager = MANAGER_OnePotWonder;

void Manager::messages(Messages& m) {
    m.add("StartSausageGrillE", &Manager::StartSausageGrillE);
    m.add("SausageGrillDoneE", &Manager::SausageGrillDoneE);
    m.add("SausageSliceDoneE", &Manager::SausageSliceDoneE);
    // The base's StoveIgnited starts this routine by its name, so without this entry the chain
    // would stop at the stove.
    m.add("StoveIgnitedE", &Manager::StoveIgnitedE);
    m.add("VegiesFried", &Manager::VegiesFried);
    m.add("StoveSwitchedOff", &Manager::StoveSwitchedOff);
    m.add("BakingTrayGreased", &Manager::BakingTrayGreased);
    m.add("SausageAndVegiesBakedE", &Manager::SausageAndVegiesBakedE);
    SausageManager::messages(m);
}

Routine Manager::StartSausageGrillE() {
    co_await seconds(0.1f);
    _sausageGrillPortion->CanIntract();
    banner("Let's Grill Some Sausages", 0.5f, 2);
}

// The slicing holder is already in view here, but it stays unarmed until the button is pressed and
// the camera has moved.
Routine Manager::SausageGrillDoneE() {
    co_await seconds(0.1f);
    sausageGrillDoneBtn->show();
    _sausageSlicePortion->object().show();
}

void Manager::SausageGrillDoneButtonMethod() {
    sausageGrillDoneBtn->hide();
    start(StartSausageSlicePortionE());
}

Routine Manager::StartSausageSlicePortionE() {
    co_await camera_to(cam_sausageSlicePos);
    _sausageSlicePortion->CanIntract();
    banner("Let's Slice Sausages", 0.5f, 2);
}

Routine Manager::SausageSliceDoneE() {
    co_await seconds(0.1f);
    debug_log("SausageSliceDoneFromManager");
    _fryingVegiesPortion->object().show();
    start(StartVegiesFryingE());
}

// The two finished holders are hidden only after the cut, so they don't vanish while the camera
// still shows them.
Routine Manager::StartVegiesFryingE() {
    co_await camera_to(cam_sausageFrypanPos);
    co_await seconds(0.1f);
    _sausageSlicePortion->object().hide();
    _fryingVegiesPortion->CanIntract();
    _sausageGrillPortion->object().hide();
}

Routine Manager::VegiesAndOilTransferedE() {
    co_await seconds(0.1f);
    debug_log("vegiesFried");
    banner("Ignite the Stove, and fry these vegies", 1, 3);
    _Sausage_StoveBtn->CanIntract();
}

// Three seconds of frying come first. StartFriesPortionE then waits one more and the cut takes
// half a second, so the fries come into view about 4.5 seconds after this starts.
Routine Manager::StoveIgnitedE() {
    co_await seconds(3);
    start(StartFriesPortionE());
}

// The base registers its own FriesMade, but the method is virtual, so the message lands here.
// Making the fries serves as the frying time: when they are done, the vegetables are too.
void Manager::FriesMade() {
    SausageManager::FriesMade();
    VegiesFried();
}

void Manager::FriesMadeDoneButtonMethod() {
    SausageManager::FriesMadeDoneButtonMethod();
    start(NowSwitchedOffStoveE());
}

Routine Manager::NowSwitchedOffStoveE() {
    co_await camera_to(cam_sausageFrypanPos);
    banner("Now Switched Off The Stove", 0.5f, 2);
    _Sausage_StoveBtn->CanStoveOff();
}

void Manager::StoveSwitchedOff() {
    debug_log("StoveOff");
    start(StartSausageAndVegiesBakingPortionE());
}

// The holder is armed last, after one second of waiting and 0.8 for the camera switch, so no
// greasing can start out of view.
Routine Manager::StartSausageAndVegiesBakingPortionE() {
    _sausageAndVegiesBakingPortion->object().show();
    co_await seconds(1);
    co_await camera_to(cam_BakingTrayGreasing);
    banner("Now Grease The Baking Tray", 0.5f, 2);
    _sausageAndVegiesBakingPortion->CanIntract();
}

void Manager::BakingTrayGreased() {
    debug_log("BakingTrayGreased");
    banner("Baking Tray Is Greased With Oil , Let's Bake It!", 0.5f, 2);
    start(StartBakingPortionE());
}

Routine Manager::StartBakingPortionE() {
    co_await seconds(2);
    co_await camera_to(cam_OvenPos);
    // From here the oven's parts pass control among themselves, and the manager takes over again
    // at SausageAndVegiesBakedE.
    _sausageAndVegiesBakingPortion->_ovenDoor->CanIntract();
}

// The finished dish appears 1.6 seconds after the start, 0.6 after the baking holder has gone, and
// the done button two seconds later.
Routine Manager::SausageAndVegiesBakedE() {
    co_await seconds(1);
    debug_log("SausageAndVegiesBakedE");
    _sausageAndVegiesBakingPortion->object().hide();
    co_await seconds(0.6f);
    finalRecipeDone->show();
    co_await seconds(2);
    RecipeDone();
}

void Manager::RecipeDone() {
    finalDoneBtn->show();
    banner("Yuppieee! your delicous sausage is ready :) ", 0.5f, 4);
    sounds().PlayWeldoneButtonTapSound();
}

void Manager::FinalDoneButtonMethod() {
    finalDoneBtn->hide();
    show_final_popup();
}

}  // namespace susuage
