/*
 * Runs the cake from the end of baking to the end show. The state stays at Baking until the first
 * side bar has slid in, and from then on it moves by one place at a time, with a swap of bars at
 * each move. A bar's place in the list is its state's number less one, so the enum and the list
 * must keep the same order. The end show puts the bars away first and then moves the camera.
 */
#include "games/cake/cake_manager.h"

#include "games/common/moves.h"
#include "shell/level_events.h"
#include "shell/my_constants.h"

namespace {

constexpr Vec3 kStoveView{1.725f, 5.394f, 7.691f};
constexpr Vec3 kDecorationView{10.13f, 0.07f, 0.71f};

}  // namespace

void Cake_Manager::on_start() {
    _cakeGameState = CakeGameState::Baking;
    glide(cameraGO, kStoveView, 1, Ease::InOutCirc, 0.7f);
}

// In the order of the states that they serve.
std::vector<Ref<Object>> Cake_Manager::side_bars() const {
    return {maskingSidebar, fruitToppingSideBar, upperToppingSideBar, sideToppingSideBar, topDecorationSideBar};
}

void Cake_Manager::CakeBaked() {
    debug_log("Cake Baked");
    start(CakeBakedE());
    soundController().PlayWeldoneButtonTapSound();
}

Routine Cake_Manager::CakeBakedE() {
    bakingPan->hide();
    cakeParent->show();
    co_await seconds(1);
    rayCastToCakeGO->show();
    glide_and_turn(cameraGO, kDecorationView, Vec3(0), 1);
    co_await seconds(1);
    co_await slide_in(maskingSidebar);
    // Set after the slide, so that NextState and PreviousState do nothing while the first bar is
    // still coming in.
    _cakeGameState = CakeGameState::Masking;
    set_state_buttons(true);
}

void Cake_Manager::NextState() {
    // Both ends are shut here and in PreviousState, which keeps the index in step_state between 0
    // and 4.
    if (_cakeGameState != CakeGameState::Baking && _cakeGameState != CakeGameState::TopDecoration) step_state(1);
}

void Cake_Manager::PreviousState() {
    if (_cakeGameState > CakeGameState::Masking) step_state(-1);
}

void Cake_Manager::step_state(int direction) {
    int state = static_cast<int>(_cakeGameState) + direction;
    _cakeGameState = static_cast<CakeGameState>(state);
    // From Masking (1) a step forward gives state 2 and bar 1, the fruit toppings. The routine is
    // started by name so that put_bars_away can stop it.
    start("SidebarAnimE", SidebarAnimE(side_bars().at(state - 1)));
    doneBtn->set_active(_cakeGameState == CakeGameState::TopDecoration);
}

Routine Cake_Manager::SidebarAnimE(Ref<Object> go) {
    soundController().PlaySidebarSound();
    co_await swap_bars(go);
}

void Cake_Manager::GameplayEnd() {
    character->show();
    fireWorkGO->show();
    doneBtn->hide();
    put_bars_away();
    start(GamePlayEndE());
    soundController().PlayGoodJobSound();
}

Routine Cake_Manager::GamePlayEndE() {
    static constexpr FinalView kFinalView{.anchor = {10.13f, 2.53f, -0.08f}, .camera = {-0.3f, -1.51f, 0.09f}};
    // Gives the bars the time they need to slide out.
    co_await seconds(animSpeed);
    cameraRotate->hide();
    _tweenRotOfCake->disable();
    co_await rise_to(kFinalView);
    co_await seconds(2);
    finalPopup->show();
    log_level_completed(1);
}

void CategorySelect::on_start() {
    switch (MyConstants::CATEGORY_INT) {
        case 1: choclateCategory1->show(); break;
        case 2: caramelCategory2->show(); break;
        case 3: cherryCategory3->show(); break;
    }
}
