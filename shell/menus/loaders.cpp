/*
 * Advances a loading bar in timed steps, then hides the panel or asks the subclass for a scene to
 * open. The name is read only once the bar is full, so it may be set while the panel shows.
 */
#include "shell/menus/loaders.h"

#include "engine/tween/sequence.h"
#include "shell/my_constants.h"
#include "shell/scene_names.h"

void open_scene_or_hub(const std::string& scene) {
    if (scene_exists(scene)) return load_scene_async(scene);
    debug_log("There is no scene named \"" + scene + "\"");
    load_scene_async(kHubScene);
}

void FillBarLoader::on_enabled() {
    // With 3 seconds a step lasts 0.03, and the default step of 0.01 fills an empty bar in about
    // three seconds. The cast keeps the fraction, which integer division would drop.
    waitTime = static_cast<float>(timeInSeconds) / 100;
    isLoading = true;
    start(FillTimerE());
}

Routine FillBarLoader::FillTimerE() {
    while (isLoading) {
        imgToFill->fill_amount = fillAmount += fill_step();
        co_await seconds(waitTime);
        if (fillAmount < endFill) continue;
        if (isHideOnComplete) {
            object().hide();  // which ends this routine at its next wait
        } else {
            isLoading = false;
            open_scene_or_hub(scene_to_open());
        }
    }
}

std::string LoadingManager::scene_to_open() const { return MyConstants::LEVEL_NAME; }

std::string susuage::LoadingManager::scene_to_open() const { return MyConstants::LEVEL_NAME; }

Routine loadingScript::donutsAnimE() {
    co_await seconds(0.3f);
    // Each move ends 0.05 seconds before the next begins. Both lists need nine entries, since at()
    // throws on a shorter one.
    for (int i = 0; i < kDonuts; i++) {
        move_to(donuts.at(i), donutsPosition.at(i), {.time = 0.3f, .local = true});
        co_await seconds(0.35f);
    }
}

void LoadingScript::on_start() {
    play_sequence(*this).wait(0.5f).value(loadingBar, loadingBar->fill_amount, 1, 1.5f, Ease::OutSine);
}
