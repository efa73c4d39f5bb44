/*
 * Watches the playing sources on each settled step and puts the scene's tune in the place of any
 * other music; when it is destroyed, it clears away the loops that are left.
 */
#include "shell/sound/scene_sound.h"

#include "shell/my_constants.h"
#include "shell/my_utils.h"
#include "shell/sound/sound_controller.h"

// Late in the step, so that the scene's own components have had their say.
void SceneSound::on_settled() {
    // std::exchange hands back the old value, so this is true on the first call only. Later only a
    // foreign tune sets it, so a tune that was stopped on purpose stays silent.
    bool music_wanted = !std::exchange(opened_, true);
    for (AudioSource& source : playing_sources()) {
        if (!source.is_music || tune.is(source)) continue;
        source.stop();
        music_wanted = true;
    }
    // The foreign tune is stopped even with music off; the switch decides only whether this one
    // replaces it.
    if (music_wanted && !tune->is_playing() && MyUtils::GetBool(MyConstants::KEY_SOUND)) tune->play();
}

void SceneSound::on_destroyed() {
    for (AudioSource& source : playing_sources()) {
        // The background tune of the kept SoundController may play on into the next scene. Without
        // the test for _instance this would fail in a run where that controller was never created.
        const bool is_hub_tune = SoundController::_instance && SoundController::_instance->_bgMusic.is(source);
        if (source.loop && !is_hub_tune) source.stop();
    }
}
