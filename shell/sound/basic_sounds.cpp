/*
 * Starts and stops sounds behind two stored switches, one for effects and one for music. A start
 * reads its switch at that moment, while a stop reads neither. Tunes go through play_music, which
 * clears the controller's own tunes first; stop_all_music reaches past the controller to every
 * music source that is playing. Once messages has registered them, the operations can also be
 * called by name.
 */
#include "shell/sound/basic_sounds.h"

#include "shell/my_constants.h"
#include "shell/my_utils.h"

void play_effect(AudioSource& effect) {
    if (MyUtils::GetBool(MyConstants::SFX_KEY_SOUND)) effect.play();
}

void keep_playing(AudioSource& effect) {
    if (!effect.is_playing()) play_effect(effect);
}

void stop_all_music() {
    for (AudioSource& source : playing_sources()) {
        // Effects are in the same list of playing sources, so without this test they would be cut
        // off with the music.
        if (source.is_music) source.stop();
    }
}

// Writes the switch and stops nothing: an effect already under way goes on until it ends or its
// own stop is called.
void BasicSounds::DisableSFXsound() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, false); }

void BasicSounds::EnableSFXsound() { MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true); }

void BasicSounds::DisableBgMusic() {
    stop_all_music();
    MyUtils::SetBool(MyConstants::KEY_SOUND, false);
}

void BasicSounds::EnableBgMusic() {
    // The switch has to be on before PlayBgMusic, because play_music reads it and would return
    // without a sound.
    MyUtils::SetBool(MyConstants::KEY_SOUND, true);
    PlayBgMusic();
}

void BasicSounds::play_music(AudioSource& tune) {
    // Returning before the stop means that a request made with music off leaves the sources as
    // they are.
    if (!MyUtils::GetBool(MyConstants::KEY_SOUND)) return;
    // A virtual call, so a controller with further tunes stops those too. The requested tune is
    // stopped along with the rest, so asking for the one that is playing starts it anew.
    stop_own_music();
    tune.play();
}

void BasicSounds::stop_own_music() {
    StopBgMusic();
    StopMainmenuMusic();
}

void BasicSounds::messages(Messages& m) {
    m.add("DisableSFXsound", &BasicSounds::DisableSFXsound);
    m.add("EnableSFXsound", &BasicSounds::EnableSFXsound);
    m.add("DisableBgMusic", &BasicSounds::DisableBgMusic);
    m.add("EnableBgMusic", &BasicSounds::EnableBgMusic);
    m.add("PlayBgMusic", &BasicSounds::PlayBgMusic);
    m.add("StopBgMusic", &BasicSounds::StopBgMusic);
    m.add("PlayMainmenuMusic", &BasicSounds::PlayMainmenuMusic);
    m.add("StopMainmenuMusic", &BasicSounds::StopMainmenuMusic);
    m.add("PlayButtonTapSound", &BasicSounds::PlayButtonTapSound);
    m.add("PlayDoneEffectSound", &BasicSounds::PlayDoneEffectSound);
    m.add("PlaySettingButtonClickedSound", &BasicSounds::PlaySettingButtonClickedSound);
    m.add("PlayGoodJobSound", &BasicSounds::PlayGoodJobSound);
    m.add("PlayFinalDoneButtonSound", &BasicSounds::PlayFinalDoneButtonSound);
    m.add("PlayWeldoneButtonTapSound", &BasicSounds::PlayWeldoneButtonTapSound);
    m.add("PlayToolBeginSound", &BasicSounds::PlayToolBeginSound);
    m.add("PlayToolEndSound", &BasicSounds::PlayToolEndSound);
    m.add("PlaySidebarSound", &BasicSounds::PlaySidebarSound);
    m.add("PlaySidebarSelectItemSound", &BasicSounds::PlaySidebarSelectItemSound);
    m.add("PlayStoveOnSound", &BasicSounds::PlayStoveOnSound);
    m.add("StopStoveOnSound", &BasicSounds::StopStoveOnSound);
}
