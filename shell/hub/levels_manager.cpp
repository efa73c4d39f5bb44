/*
 * Starts the hub's music if needed and opens levels by number. LoadGame checks the number, bounces
 * the button and starts a routine that shows the loading picture, stores the level's settings and
 * loads its scene.
 */
#include "shell/hub/levels_manager.h"

#include "engine/tween/sequence.h"
#include "shell/level_events.h"
#include "shell/my_constants.h"
#include "shell/sound/sound_controller.h"

void LevelsManager::on_start() {
    const Ref<SoundController> sounds = SoundController::_instance;
    if (sounds && !sounds->_bgMusic->is_playing()) sounds->PlayBgMusic();
}

void LevelsManager::LoadGame(int levelNum) {
    if (clickedOnce) return;
    // The shortest list sets the limit, so that no lookup runs past an end: sizes 13, 13, 12 and
    // 13 allow levels 1 to 12.
    const int levels = std::min({levelBtns.size(), sceneNames.size(), setConstant.size(), donutType.size()});
    if (levelNum < 1 || levelNum > levels) return debug_log("There is no level " + std::to_string(levelNum));
    // Set only after the check, so a wrong number does not block the other buttons.
    clickedOnce = true;
    levelNumber = levelNum;
    debug_log("Load => => Leve no " + std::to_string(levelNum));

    Object& button = levelBtns[levelNum - 1];
    const float scale = button.local_scale().x;
    // A button at scale 1 grows to 1.1 and comes to rest at 0.9.
    play_sequence(*this)
        .scale(button, Vec3(scale + 0.1f), 0.1f, Ease::InOutSine)
        .scale(button, Vec3(scale - 0.1f), 0.1f, Ease::InOutSine);
    start(LoadGameplayIE());
}

Routine LevelsManager::LoadGameplayIE() {
    // Lets the bounce, two tweens of 0.1 s, finish before the loading picture appears.
    co_await seconds(0.23f);
    loading->show();
    start("AnalyticsCall", AnalyticsCall());
    MyConstants::CATEGORY_INT = setConstant[levelNumber - 1];
    gameplay_selection::_DonutGPType = donutType[levelNumber - 1];
    co_await seconds(2);
    debug_log("Scene name " + sceneNames[levelNumber - 1]);
    load_scene(sceneNames[levelNumber - 1]);
}

Routine LevelsManager::AnalyticsCall() {
    co_await seconds(1);
    log_level_started(levelNumber);
}
