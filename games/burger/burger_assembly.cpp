// The manager's second half: from the finished bun and patty to the finished burger.
#include "engine/tween/tween_component.h"
#include "games/burger/burger_manager.h"
#include "games/burger/camera_rotate.h"
#include "games/burger/movers.h"
#include "games/common/moves.h"
#include "shell/level_events.h"

namespace {

using Manager = BurgerMakingMANAGER;

constexpr Vec3 on_table(float x) { return {x, Manager::kTable, Manager::kLane}; }
constexpr Vec3 top_plate_at(float x) { return {x, Manager::kTopPlatePlace.y, Manager::kLane}; }

constexpr Vec3 kBesideTopPlate = on_table(1.167f);
constexpr Vec3 kSaucePlace = on_table(1.0883f);
constexpr Vec3 kBesidePatty = on_table(1.0139f);
constexpr Vec3 kPattyPlatePlace = on_table(1.186f);
constexpr Vec3 kTopSetAside = top_plate_at(0.604f), kEmptyPlateGone = top_plate_at(0.534f);
constexpr Vec3 kBarFinished{300, 0, 0}, kBarAside{300, -30, 0};
constexpr float kBarTime = 0.7f;
constexpr int kLayers = 5;
constexpr int kLevel = 9;

}  // namespace

// bunMade slides in from kOffToTheRight, where SwitchToPattyMakerE left it. The top's canTransfer
// is set directly, without the one-second wait of CanIntract, so it can be lifted as soon as its
// plate sets off.
Routine Manager::StartBurgerMakingE() {
    debug_log("startburgermakingE");
    bunMade->show();
    bunTopPlate->show();
    co_await seconds(0.2f);
    glide(bunMade, kBesideTopPlate, 1);
    co_await seconds(1);
    glide(bunTopPlate, kTopPlatePlace, 0.5f);
    _burgerBunTop->canTransfer = true;
}

// Burger_BunTop starts this by name once the top has settled on its plate. The plate moves aside
// first and the bun second, and painting begins only after both have arrived.
Routine Manager::BunTopTransfered() {
    _particleSimulate->SimulateStar();
    glide(bunTopPlate, kTopSetAside, 0.5f);
    co_await seconds(0.5f);
    glide(bunMade, kSaucePlace, 0.5f);
    co_await seconds(0.5f);
    bunMade->require<RotationTween>().enable();
    bunTopPlate->hide();
    start(KetchupMaskingE());
}

void Manager::set_painting(bool painting) {
    awaits_sauce_ = painting;
    set_all_active({rayCastToObject, brushCursor, plane}, painting);
}

Routine Manager::KetchupMaskingE() {
    glide_to_station(cameraGO, camPosMasking, 1);
    co_await seconds(1);
    _gameState = GameState::KetchupMasking;
    maskingBar->show();
    set_painting(true);
}

// A repeated call finds awaits_sauce_ already false and does nothing until set_painting(true) arms
// it again. The first pass still has to fetch the patty; a pass after Back goes straight to the
// toppings, as the patty is already on the bun.
void Manager::MaskingDone() {
    if (!std::exchange(awaits_sauce_, false)) return;
    if (std::exchange(isFirstTime, false)) {
        _gameState = GameState::Topping;
        glide(maskingBar, kBarFinished, kBarTime);
        set_painting(false);
        glide_to_station(cameraGO, camPosInitital, 1);
        start(PattyTransferE());
    } else {
        start(SecondOrMoreTimeMaskingDoneE());
    }
    _particleSimulate->SimulateStar();
}

Routine Manager::PattyTransferE() {
    co_await seconds(0.5f);
    glide(bunMade, kBesidePatty, 0.5f);
    co_await seconds(0.5f);
    glide(pattyMade->show(), kPattyPlatePlace, 1);
    pattyCollider->show();
    // CanIntract waits one second, the length of the plate's glide, so the patty can be lifted
    // just as it arrives.
    _pattyTransfer->CanIntract();
}

Routine Manager::PattyTransferedE() {
    _particleSimulate->SimulateStar();
    co_await seconds(0.1f);
    glide(pattyMade, kOffToTheRight, 1);
    co_await seconds(1);
    pattyMade->hide();
    glide(bunMade, kServingPlace, 0.5f);
    co_await seconds(0.5f);
    glide_to_station(cameraGO, camPosMasking, 1);
    toppingCollider->show();
    co_await seconds(1);
    toppingBar->show();
    backBtnGO->show();
}

// The painting bar gets kBarTime to leave before the topping bar glides in from kBarAside, where
// BackButtonE sent it.
Routine Manager::SecondOrMoreTimeMaskingDoneE() {
    co_await seconds(0.1f);
    _gameState = GameState::Topping;
    glide(maskingBar, kBarAside, kBarTime);
    set_painting(false);
    set_all_active({pattyFinal, toppingCollider, toppingBar}, true);
    co_await seconds(kBarTime);
    glide(toppingBar, kBarShown, kBarTime);
    backBtnGO->show();
}

// BackButtonE changes both conditions before its first wait, so a second tap during the bar's
// slide starts nothing.
void Manager::BackButton() {
    if (_gameState == GameState::Topping && backBtnGO->is_shown()) start(BackButtonE());
}

Routine Manager::BackButtonE() {
    debug_log("Child Count: " + std::to_string(toppingCollider->children().size()));
    for (const auto& piece : toppingCollider->children()) piece->destroy();
    set_all_active({backBtnGO, pattyFinal, lettuceGO, toppingCollider}, false);
    yIncreaseCount = 0;
    yPosTopping = backupYposTopping;
    _gameState = GameState::KetchupMasking;
    glide(toppingBar, kBarAside, kBarTime);
    co_await seconds(kBarTime);
    toppingBar->hide();
    glide(maskingBar->show(), kBarShown, kBarTime);
    set_painting(true);
}

// Closes a layer of slices, if one is open, so that the cheese lies above it. With slices at
// -0.287 this raises yPosTopping to -0.283 and counts one layer; a second call finds
// lastObjectType at 0 and changes nothing.
void Manager::TypeCheese() {
    if (std::exchange(lastObjectType, 0) == typeVegi) ToppingYpos();
}

void Manager::TypeLastObjectCheese() {
    ToppingYpos();
    lastObjectType = 0;
}

void Manager::ToppingYpos() {
    yPosTopping += kLayerHeight;
    // The fifth closed layer ends the topping. One piece of cheese can close two layers, the
    // slices below it and its own, so the count may step past five; hence the test is not for
    // equality.
    if (++yIncreaseCount >= kLayers) DoneVegiTopping();
}

// Swapping the state first makes a second call, such as one from a sixth layer, return before it
// can start another ending.
void Manager::DoneVegiTopping() {
    if (std::exchange(_gameState, GameState::DoneTopping) == GameState::DoneTopping) return;
    _particleSimulate->SimulateStar();
    backBtnGO->hide();
    glide(toppingBar, kBarFinished, kBarTime);
    start(DoneVegiToppingE());
}

Routine Manager::DoneVegiToppingE() {
    co_await seconds(kBarTime);
    glide(bunMade, kBesideTopPlate, 0.5f);
    bunTopOverPatty->show();
    co_await seconds(0.5f);
    glide(bunTopOverPatty, kTopPlatePlace, 1);
}

// The first wait matches the one-second glide that settles the top, so the empty plate leaves
// after the burger is closed. The last two seconds cover the bun's half-second slide and then hold
// the view.
Routine Manager::BunTopTransferAfterPattyE() {
    co_await seconds(1);
    glide(bunTopOverPatty, kEmptyPlateGone, 0.5f);
    co_await seconds(0.5f);
    bunTopOverPatty->hide();
    glide(bunMade, kServingPlace, 0.5f);
    co_await seconds(2);
    GameplayEnd();
}

void Manager::GameplayEnd() {
    debug_log("Gameplay End");
    doneBtn->show();
    cameraGO->set_parent(camFinalParent);
    // CameraRotate ignores the finger until this is set, so tilting starts only after the camera
    // has its final parent.
    _camRotate->camRotate = true;
}

void Manager::DoneButton() {
    doneBtn->hide();
    finalPopup->show();
    Burger::sounds().PlayWeldoneButtonTapSound();
    _particleSimulate->DoneParticle();
    log_level_completed(kLevel);
}
