/*
 * Keeps the first controller as _instance and adds a third tune to the two that KitchenSounds
 * inherits.
 */
#include "shell/sound/sound_controller.h"

#include "shell/keep_first.h"

void SoundController::on_created() { keep_first(_instance, *this); }

// play_music calls this before it starts a tune, so whichever of the three is asked for, the other
// two fall silent.
void SoundController::stop_own_music() {
    KitchenSounds::stop_own_music();
    StopBurgerBgMusic();
}

void SoundController::messages(Messages& m) {
    m.add("PlayBurgerBgMusic", &SoundController::PlayBurgerBgMusic);
    m.add("StopBurgerBgMusic", &SoundController::StopBurgerBgMusic);
    KitchenSounds::messages(m);
}
