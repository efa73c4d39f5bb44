/*
 * Carries a level from the sugar box to the end show, with _cakeGameState recording how far it has
 * come. The camera goes first to the sugar box and then, through CamFryingPanE, to the stove; the
 * CakeBaked message runs the level's own CakeBakedE. NextState and PreviousState step through the
 * toppings and tell the level through state_entered. GamePlayEnd closes with the character, the
 * firework and the popup.
 */
#include "games/cupcake_pancake/topping_manager.h"

#include "games/common/moves.h"
#include "shell/level_events.h"

using enum ToppingManager::CakeGameState;

void ToppingManager::messages(Messages& m) {
    m.add("CamFryingPan", &ToppingManager::CamFryingPan);
    m.add("CamFryingPanE", &ToppingManager::CamFryingPanE);
    m.add("CakeBaked", &ToppingManager::CakeBaked);
}

void ToppingManager::on_start() {
    _cakeGameState = Baking;
    start(CamSugarBoxE());
}

Routine ToppingManager::CamSugarBoxE() {
    glide_to_station(cameraGO, camSugarBox, 0.7f, Ease::InOutCirc);
    co_await seconds(0.7f);
    sugarBox->show();
}

Routine ToppingManager::CamFryingPanE() {
    co_await seconds(tuning_.before_stove);
    glide_to_station(cameraGO, camFryingPan, 0.7f, Ease::InOutCirc);
    co_await seconds(0.7f);
    // The props change only after the 0.7 second glide, so the scales do not vanish while the
    // camera is still on its way.
    weightMachine->hide();
    bowlGO->set_local_position(posBowlForButter->local_position());
    egg1->show();
    egg2->show();
    stoveHint->show();
}

void ToppingManager::CakeBaked() {
    debug_log("Cake Baked");
    start(CakeBakedE());
}

void ToppingManager::NextState() {
    // Baking cannot be skipped from here, and nothing follows TopDecoration. Starting at
    // CreamTopping, one call gives FruitTopping and a second gives TopDecoration.
    if (_cakeGameState != CreamTopping && _cakeGameState != FruitTopping) return;
    _cakeGameState = _cakeGameState == CreamTopping ? FruitTopping : TopDecoration;
    // The state is already the new one when the level hears of it, and
    // PanCake_Manager::state_entered relies on that.
    state_entered(true);
    // Started by name so that GamePlayEndE can stop it during the second before the button shows.
    if (_cakeGameState == TopDecoration) start("TopDecorationToppingE", TopDecorationToppingE());
}

void ToppingManager::PreviousState() {
    // There is no topping before CreamTopping, so a call made there or during Baking does nothing.
    if (_cakeGameState != FruitTopping && _cakeGameState != TopDecoration) return;
    _cakeGameState = _cakeGameState == FruitTopping ? CreamTopping : FruitTopping;
    state_entered(false);
}

Routine ToppingManager::TopDecorationToppingE() {
    co_await seconds(1);
    doneButton->show();
}

Routine ToppingManager::GamePlayEndE() {
    // The button must not come back over the end show and start it a second time.
    stop("TopDecorationToppingE");
    // Runs before the button is hidden, so that a level can first turn down later requests to show
    // it.
    decorating_ended();
    soundController().PlayGoodJobSound();
    doneButton->hide();
    put_bars_away();
    co_await seconds(1);
    debug_log("GamePlay End");
    character->show();
    firework->show();
    co_await rise_to(tuning_.final_view);
    co_await seconds(tuning_.before_popup);
    donePopup->show();
    log_level_completed(tuning_.level);
}
