/*
 * Runs the idle pulse of the play button and the answer to a tap. Each acknowledged button passes
 * through acknowledge(), which remembers it in btnGO for the click animation and plays the tap if
 * a controller is set.
 */
#include "shell/menus/pulsing_menu.h"

#include <array>

#include "engine/services/links.h"

namespace {

constexpr Vec3 kSwollen{1.3f}, kAtRest{1};
constexpr float kPulseTime = 0.15f;

}  // namespace

Routine PulsingMenu::PopAnimE(float first_wait) {
    co_await seconds(first_wait);
    while (isAnim) {
        // Gives a double beat: two swellings close together, then two seconds of rest.
        for (float rest : std::array{0.13f, 2.f}) {
            resize(playBtnGO, kSwollen, kPulseTime);
            co_await seconds(0.13f);
            resize(playBtnGO, kAtRest, kPulseTime);
            co_await seconds(rest);
        }
    }
}

void PulsingMenu::acknowledge_play() {
    isAnim = false;
    // Clearing isAnim alone would act only when the loop comes round again, up to two seconds
    // later.
    stop("PopAnimE");
    playBtnGO->set_local_scale(kAtRest);
    acknowledge(playBtnGO);
}

void PulsingMenu::acknowledge(Object& button) {
    btnGO = button;
    start(ButtonClickAnimE());
    if (_soundController) _soundController->PlayButtonTapSound();
}

Routine PulsingMenu::ButtonClickAnimE() {
    scale_to(btnGO, kSwollen, {.time = kPulseTime, .local = true});
    co_await seconds(0.14f);
    scale_to(btnGO, kAtRest, {.time = kPulseTime, .local = true});
}

// The page opens a second after the tap, which leaves the click animation time to show.
void PulsingMenu::RateUsButtonMethod() {
    acknowledge(rateUsBtnGO);
    call_later("RateUs", 1, [this] { RateUs(); });
}

void PulsingMenu::MoreGamesButtonMethod() {
    acknowledge(moreGameBtnGO);
    call_later("MoreGames", 1, [this] { MoreGames(); });
}

void PulsingMenu::RateUs() { open_link(rateLink); }
void PulsingMenu::MoreGames() { open_link(moreLink); }
void PulsingMenu::PrivacyPolicy() { open_link(privacyLink); }
