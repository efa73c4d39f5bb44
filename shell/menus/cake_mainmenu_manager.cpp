#include "shell/menus/cake_mainmenu_manager.h"

#include <array>

#include "engine/services/analytics.h"
#include "engine/services/links.h"
#include "shell/exit.h"
#include "shell/fade.h"
#include "shell/sound/sound_controller.h"

namespace {

constexpr Vec3 kSwollen{1.3f}, kAtRest{1};
constexpr float kPulseTime = 0.15f;

}  // namespace

void Cake_MainmenuManager::on_start() {
    exit = find_first<Exit>();
    _soundController = find_first<SoundController>();
    start("PopAnimE", PopAnimE());
    _fade = find_first<Fade>();
    if (_soundController) _soundController->PlayBgMusic();
}

Routine Cake_MainmenuManager::PopAnimE() {
    co_await seconds(2);
    while (isAnim) {
        for (float rest : std::array{0.13f, 2.f}) {
            resize(playBtnGO, kSwollen, kPulseTime);
            co_await seconds(0.13f);
            resize(playBtnGO, kAtRest, kPulseTime);
            co_await seconds(rest);
        }
    }
}

void Cake_MainmenuManager::acknowledge(Object& button) {
    btnGO = button;
    start(ButtonClickAnimE());
    if (_soundController) _soundController->PlayButtonTapSound();
}

Routine Cake_MainmenuManager::ButtonClickAnimE() {
    scale_to(btnGO, kSwollen, {.time = kPulseTime, .local = true});
    co_await seconds(0.14f);
    scale_to(btnGO, kAtRest, {.time = kPulseTime, .local = true});
}

void Cake_MainmenuManager::PlayButtonMethod() {
    if (std::exchange(playClicked, true)) return;
    exit->StopIEnum();
    isAnim = false;
    stop("PopAnimE");
    playBtnGO->set_local_scale(kAtRest);
    acknowledge(playBtnGO);
    start(PlayE());
    log_event("MainMenuEvents", "ButtonClick", "Play");
}

Routine Cake_MainmenuManager::PlayE() {
    co_await seconds(1);
    if (_fade) {
        _fade->FadeIn();
        co_await seconds(1.5f);
    }
    loading->show();
    co_await seconds(2);
    load_scene("Cake_SelectionScreen");
}

void Cake_MainmenuManager::RateUsButtonMethod() {
    acknowledge(rateUsBtnGO);
    call_later("RateUs", 1, [this] { open_link(rateLink); });
}

void Cake_MainmenuManager::MoreGamesButtonMethod() {
    acknowledge(moreGameBtnGO);
    call_later("MoreGames", 1, [this] { open_link(moreLink); });
}

void Cake_MainmenuManager::PrivacyPolicy() { open_link(privacyLink); }
