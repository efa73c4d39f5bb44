/*
 * Turns the knob's two presses into steam, sounds and a message to the manager; the first press is
 * allowed half a second after CanIntract, the second once CanStoveOff is called.
 */
#include "games/sausage/stove_button.h"

#include "games/sausage/sounds.h"

namespace susuage {

Routine Sausage_StoveBtn::CanIntractE() {
    co_await seconds(0.5f);
    canIgniteOn = true;
}

void Sausage_StoveBtn::on_press() {
    const Press press = take_press();
    if (press == Press::On) {
        potSteamParticle->show();
        _manager->send("StoveIgnited");
        sounds().PlayStoveOnSound();
        sounds().PlayFryingSound();
    } else if (press == Press::Off) {
        potSteamParticle->hide();
        _manager->send("StoveSwitchedOff");
        sounds().StopStoveOnSound();
        sounds().StopFryingSound();
    }
}

}  // namespace susuage
