/*
 * Holds the start and Play behaviour of several main menus. Each starts its music on opening. The
 * burger and pizza menus animate a loading bar and then load their scene themselves, while the
 * others show a loading object and start no load here. Some look up their sound controller and do
 * without it if there is none; others use a static instance, which must exist by then.
 */
#include "shell/menus/front_menus.h"

#include "shell/exit.h"
#include "shell/fade.h"
#include "shell/sound/candy_sound_controller.h"
#include "shell/sound/music_switch.h"
#include "shell/sound/pizza_sound_controller.h"
#include "shell/sound/sausage_sound_controller.h"
#include "shell/sound/sound_controller.h"

void MenuWithMusicSwitch::show_music_switch() { imgSound->sprite = is_music_on() ? soundOn : soundOff; }

void Burger_MainmenuManager::on_start() {
    exit = find_first<Exit>();
    _soundController = find_first<SoundController>();
    start_idle_pulse();
    _fade = find_first<Fade>();
    // Without a sound controller the music icon keeps the sprite that the scene gave it.
    if (!_soundController) return;
    show_music_switch();
    _soundController->PlayBgMusic();
}

void Burger_MainmenuManager::PlayButtonMethod() {
    // Stops the routine that would clear stopAtLoading, so the quit popup cannot freeze the
    // loading bar.
    exit->StopIEnum();
    acknowledge_play();
    start(PlayE());
}

Routine Burger_MainmenuManager::PlayE() {
    constexpr int kSteps = 74;
    constexpr float kKetchupY = 104;
    co_await seconds(1);
    if (_fade) {
        _fade->FadeIn();
        co_await seconds(1.5f);
    }
    loadingGO->show();
    co_await seconds(1);
    // The 74 steps add 0.999 to the fill and move the ketchup 296 to the left, in about 1.5 s.
    // Both values are changed together, which keeps the ketchup in step with the liquid.
    for (int step = 0; step < kSteps; step++) {
        fill += 0.0135f;
        xKetchup -= 4;
        co_await seconds(0.02f);
        ketchup->set_local_position({xKetchup, kKetchupY, 0});
        liquid->fill_amount = fill;
    }
    load_scene_async("BurgerMaking");
}

void Burger_MainmenuManager::SoundButton() {
    toggle_music(_soundController.get());
    // Follows the toggle, because the icon is chosen from the new state.
    show_music_switch();
}

void Pizza_MainmenuManager::on_start() {
    _soundController = find_first<SoundController_pizza>();
    start_idle_pulse();
    _fade = find_first<Fade>();
    if (_soundController) _soundController->PlayBgMusic();
}

void Pizza_MainmenuManager::PlayButtonMethod() {
    // While this is set, ExitClicked leaves the time scale alone, and the waits of PlayE go on.
    Exit::stopAtLoading = true;
    acknowledge_play();
    start(PlayE());
}

// The bar fills to 0.4, rests for two seconds and then fills up.
Routine Pizza_MainmenuManager::PlayE() {
    // At 0.01 a step these give 0.4 and 0.6. The steps take 1.2 s and 1.8 s, so with the rest
    // between them the bar needs about 5 s.
    constexpr int kFirstSteps = 40, kLastSteps = 60;
    constexpr float kStepTime = 0.03f;
    co_await seconds(1);
    if (_fade) {
        _fade->FadeIn();
        co_await seconds(1);
    }
    loadingGO->show();
    co_await seconds(1);
    for (int step = 0; step < kFirstSteps; step++) {
        co_await seconds(kStepTime);
        imgOfPizza->fill_amount = fill += 0.01f;
        debug_log(std::to_string(step) + "--" + std::to_string(fill));
    }
    co_await seconds(2);
    for (int step = 0; step < kLastSteps; step++) {
        debug_log(std::to_string(step));
        co_await seconds(kStepTime);
        imgOfPizza->fill_amount = fill += 0.01f;
    }
    load_scene_async("PizzaMaking");
}

void HalloweenCandy_MainmenuManager::on_start() {
    show_music_switch();
    start_idle_pulse(1);
    SoundController_Candy::_instance->PlayBgMusic();
}

void HalloweenCandy_MainmenuManager::PlayButtonMethod() {
    // Only the first press counts; later ones would start the routine again.
    if (std::exchange(isClicked, true)) return;
    Exit::stopAtLoading = true;
    start(PlayButtonMethodE());
    SoundController_Candy::_instance->PlayButtonTapSound();
}

Routine HalloweenCandy_MainmenuManager::PlayButtonMethodE() {
    Fade::_instance->FadeInFast();
    // Stored before the loading object is shown, so the name is in place by the time that object
    // becomes active.
    MyConstants::LEVEL_NAME = "SelectionHalloweenCandy";
    // As long as the fast fade, so the loading object appears when the screen is just covered.
    co_await seconds(0.5f);
    loadingGO->show();
}

void HalloweenCandy_MainmenuManager::SoundButton() {
    toggle_music(SoundController_Candy::_instance.get());
    show_music_switch();
}

void MainmenuManager::on_start() { SoundController::_instance->PlayBgMusic(); }

// Leaves LEVEL_NAME as it is, unlike the candy and sausage menus.
void MainmenuManager::PlayMethod() {
    loadingGO->show();
    Exit::stopAtLoading = true;
}

namespace susuage {

void Sausage_MainmenuManager::on_start() { SoundController::_instance->PlayBgMusic(); }

void Sausage_MainmenuManager::PlayMethod() {
    // Set first, so that the loading object never becomes active with the name of an earlier
    // level.
    MyConstants::LEVEL_NAME = "SausageSelection";
    loadingGO->show();
}

}  // namespace susuage
