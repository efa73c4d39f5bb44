/*
 * Adds the pancake level's own part to the shared topping game: its timings, the hand-over from
 * frying pan to plate, and the close of decorating. CakeBakedE opens the decorating by leaving the
 * Baking state; from then on the base class changes state and reports each change through
 * state_entered. Once decorating_ended has set ended_, EnableDoneButton can only hide the button.
 */
#include "games/cupcake_pancake/pancake_manager.h"

#include "games/common/moves.h"

PanCake_Manager::PanCake_Manager()
    : ToppingManager({.level = 3,
                      .before_stove = 0.6f,
                      .final_view = {.anchor = {10.13f, 2.53f, -0.08f}, .camera = {-0.3f, -1.51f, 0.09f}},
                      .before_popup = 2}) {}

// A syrup that lands during the end show must not bring the button back.
void PanCake_Manager::EnableDoneButton() { doneButton->set_active(!ended_); }

void PanCake_Manager::state_entered(bool forward) {
    // Only a step back into CreamTopping calls for the bar; the other changes of state leave it as
    // it is.
    if (!forward && _cakeGameState == CakeGameState::CreamTopping) bring_bar(creamSidebar);
}

void PanCake_Manager::decorating_ended() {
    ended_ = true;
    _tweenRotOfPanCake->disable();
}

Routine PanCake_Manager::CakeBakedE() {
    co_await seconds(1);
    glide(fryingPanBaked->show(), kPanOnTable, 1, Ease::InOutCirc);
    co_await seconds(1);
    fryingPanToDisable->hide();
    plateToEnable->show();
    panCake2->show();
    _tweenRotOfPanCake->enable();
    boxColliderOfPan->set_size(colliderValueAfterBaked->bounds().size);
    boxColliderOfPan->set_center(colliderValueAfterBaked->bounds().center);
    glide_to_station(cameraGO, afterBakedCam, 1);
    co_await seconds(1);
    creamSidebar->show();
    // Set last, because NextState refuses to leave Baking: the toppings cannot be stepped through
    // until the bar is out, three seconds after the routine starts.
    _cakeGameState = CakeGameState::CreamTopping;
}
