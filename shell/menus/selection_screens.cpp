/*
 * Turns the pages of a selection screen and passes the chosen recipe on to a loading panel. The
 * choice travels through MyConstants or as a routine's argument.
 */
#include "shell/menus/selection_screens.h"

#include "shell/exit.h"
#include "shell/fade.h"
#include "shell/menus/loaders.h"
#include "shell/my_constants.h"

// A press at 500 let go at 400 gives -100 and turns right; one let go at 480 gives -20 and turns
// nothing.
void SelectionHalloweenCandy::on_update() {
    if (pointer_pressed()) xLastPos = pointer_position().x;
    if (!pointer_released()) return;
    xCurrentPos = pointer_position().x;
    xDiff = xCurrentPos - xLastPos;
    if (xDiff < -kLongestTap) Right();
    if (xDiff > kLongestTap) Left();
    xLastPos = xCurrentPos;
}

void SelectionHalloweenCandy::slide(float by) {
    // From 900, two turns right lead to 0 and -900; a third would reach -1800 and is refused.
    if (std::abs(x + by) > kPageWidth) return;
    x += by;
    move_to(levelParent, Axis::X, x, {.time = 0.5f, .ease = Ease::Linear, .local = true});
}

void SelectionHalloweenCandy::SelectLevel(int level) {
    if (std::exchange(islevelSelected, true)) return;
    Exit::stopAtLoading = true;
    MyConstants::CATEGORY_INT = level;
    Fade::_instance->FadeInFast();
    // Must be set before the panel's bar fills, because its LoadingManager reads the name then.
    MyConstants::LEVEL_NAME = "CandyMaker";
    start(SelectLevelE());
}

Routine SelectionHalloweenCandy::SelectLevelE() {
    co_await seconds(0.5f);
    loadingGO->show();
}

void SelectionManager::LoadScene(std::string scene) {
    debug_log(scene);
    start(LoadSceneE(std::move(scene)));
}

// Takes the name by value, as the routine outlives the call that started it.
Routine SelectionManager::LoadSceneE(std::string scene) {
    Fade::_instance->FadeIn();
    co_await seconds(1);
    loadingGO->show();
    co_await seconds(random_int(2, 5));
    co_await seconds(1);
    open_scene_or_hub(scene);
}

void SelectionManager::BackButton() {
    debug_log("BackButton");
    load_scene_async("Mainmenu");
}

void susuage::SausageSelectionManager::LevelSelect(std::string scene) {
    MyConstants::LEVEL_NAME = std::move(scene);
    loadingGO->show();
}
