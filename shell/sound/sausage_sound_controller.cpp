/*
 * Keeps the first sausage controller as _instance, and adds the frying, spray and sauce sounds to
 * the kitchen ones.
 */
#include "shell/sound/sausage_sound_controller.h"

#include "shell/keep_first.h"

namespace susuage {

void SoundController::on_created() { keep_first(_instance, *this); }

void SoundController::StopAllButNotBg() {
    stop_kitchen_loops();
    StopFryingSound();
    StopSpraySound();
    // Stopped by itself, because stop_own_music would take the background tune with it.
    StopMainmenuMusic();
}

void SoundController::messages(Messages& m) {
    m.add("PlayFryingSound", &SoundController::PlayFryingSound);
    m.add("StopFryingSound", &SoundController::StopFryingSound);
    m.add("PlaySpraySound", &SoundController::PlaySpraySound);
    m.add("StopSpraySound", &SoundController::StopSpraySound);
    m.add("PlaySauceSound", &SoundController::PlaySauceSound);
    m.add("StopAllButNotBg", &SoundController::StopAllButNotBg);
    KitchenSounds::messages(m);
}

}  // namespace susuage
