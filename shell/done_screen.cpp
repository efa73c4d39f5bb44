/*
 * Reveals the finished screen in one timed routine, whose waits set when the next piece appears:
 * background, bars, recipe, filling bar, stars, banners and final text. The back button covers the
 * screen and starts loading the selection scene.
 */
#include "shell/done_screen.h"

#include "shell/fade.h"
#include "shell/scene_names.h"
#include "shell/sound/candy_sound_controller.h"

Routine DoneScreen::DoneAppearE() {
    SoundController_Candy::_instance->PlayGoodJobSound();
    // Made transparent before it is shown, so that the background does not flash up ahead of its
    // fade.
    bg->cross_fade_alpha(0, 0);
    bg->object().show();
    co_await seconds(1);
    bg->cross_fade_alpha(1, 1);
    co_await seconds(0.5f);
    topBar->show();
    leftBar->show();
    co_await seconds(0.5f);
    recipe->show();
    for (int i = 0; i < random_int(60, 100); i++) {
        fillBar->fill_amount += 0.01f;
        co_await seconds(0.001f);
    }
    for (const Ref<Object>& one : star) {
        resize(one, Vec3(1), 0.2f, Ease::Spring);
        co_await seconds(0.2f);
    }
    for (const Ref<Object>& banner : std::array{recipeComplete, goodJob}) {
        resize(banner->show(), Vec3(1), 0.3f, Ease::Spring);
        co_await seconds(0.5f);
    }
    finalText->show();
    scaleEffectGoodJob->enable();
}

void DoneScreen::BackButton() {
    debug_log("BackButton");
    Fade::_instance->FadeIn();
    load_scene_async(kSelectionScene);
}
