/*
 * Starts the music and the idle pulse, and on the first press of Play runs a timed routine that
 * covers the screen, shows the loading picture and opens the hub.
 */
#include "shell/menus/cake_mainmenu_manager.h"

#include "engine/services/analytics.h"
#include "shell/exit.h"
#include "shell/fade.h"
#include "shell/scene_names.h"
#include "shell/sound/sound_controller.h"

void Cake_MainmenuManager::on_start() {
    exit = find_first<Exit>();
    _soundController = find_first<SoundController>();
    start_idle_pulse();
    _fade = find_first<Fade>();
    if (_soundController) _soundController->PlayBgMusic();
}

void Cake_MainmenuManager::PlayButtonMethod() {
    if (std::exchange(playClicked, true)) return;
    // Keeps the quit popup from freezing the game, as the waits in PlayE run on game time.
    exit->StopIEnum();
    acknowledge_play();
    start(PlayE());
    log_event("MainMenuEvents", "ButtonClick", "Play");
}

Routine Cake_MainmenuManager::PlayE() {
    co_await seconds(1);
    if (_fade) {
        _fade->FadeIn();
        // Outlasts the 1 s fade, so the loading picture appears only once the screen is covered.
        co_await seconds(1.5f);
    }
    loading->show();
    co_await seconds(2);
    load_scene(kHubScene);
}
