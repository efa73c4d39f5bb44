/*
 * Lights the stove, cooks the sauce on a timer, and tells the manager when the stove is switched
 * off.
 */
#include "games/pizza/stove_switch.h"

Routine StoveBtn::CanIntractE() {
    co_await seconds(0.5f);
    hintGO->show();
    canIgniteOn = true;
}

void StoveBtn::on_press() {
    debug_log("Ignition");
    const Press press = take_press();
    if (press == Press::Ignored) return;
    hintGO->hide();
    fireFlameGO->set_active(press == Press::On);
    if (press == Press::On) {
        start(FryingPanAnimE());
        soundController().PlayStoveOnSound();
    } else {
        soundController().StopStoveOnSound();
        _manager->object().send("SauceCookedNowBlendInMixerE");
        potSteamParticle->hide();
    }
}

Routine StoveBtn::FryingPanAnimE() {
    co_await seconds(1.5f);
    glide(potSauce, kPotOnStove, 1);
    co_await seconds(0.9f);
    // The flame hides 2.4 s after the press, just before the pot's glide ends at 2.5 s; steam
    // follows at 6.9 s and switching off is armed at 7.9 s.
    fireFlameGO->hide();
    co_await seconds(4.5f);
    potSteamParticle->show();
    co_await seconds(1);
    hintGO->show();
    canIgniteOff = true;
}
