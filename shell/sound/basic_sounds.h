#pragma once

#include "engine/audio/audio_source.h"

// Starts an effect, from its beginning, if effects are switched on.
void play_effect(AudioSource& effect);
// The same for an effect that is asked for on every step: it is left alone while it plays.
void keep_playing(AudioSource& effect);
// For a music button that writes the switch by itself: silences whichever tune is playing, on any controller.
void stop_all_music();

// What every sound controller has: the two switches, two tunes and the sounds of the interface. Music and effects play
// only while their switch is on; stopping tests nothing. Every operation also answers to a message of its name.
class BasicSounds : public Component {
public:
    Ref<AudioSource> _bgMusic, _mainmenuMusic;
    Ref<AudioSource> _BtnButtonTap, _doneEffect, _settingsButtonClicked, _goodJob, _finalDoneButton, _weldoneButtonTap,
        _toolbeginSound, _toolEndSound, _sideBarSound, _sideBarItemSelectSound, _stoveOn;

    void DisableSFXsound();
    void EnableSFXsound();
    // Silences whichever tune is playing, on any controller.
    void DisableBgMusic();
    void EnableBgMusic();

    void PlayBgMusic() { play_music(_bgMusic); }
    void StopBgMusic() { _bgMusic->stop(); }
    void PlayMainmenuMusic() { play_music(_mainmenuMusic); }
    void StopMainmenuMusic() { _mainmenuMusic->stop(); }

    void PlayButtonTapSound() { play_effect(_BtnButtonTap); }
    void PlayDoneEffectSound() { play_effect(_doneEffect); }
    void PlaySettingButtonClickedSound() { play_effect(_settingsButtonClicked); }
    void PlayGoodJobSound() { play_effect(_goodJob); }
    void PlayFinalDoneButtonSound() { play_effect(_finalDoneButton); }
    void PlayWeldoneButtonTapSound() { play_effect(_weldoneButtonTap); }
    void PlayToolBeginSound() { play_effect(_toolbeginSound); }
    void PlayToolEndSound() { play_effect(_toolEndSound); }
    void PlaySidebarSound() { play_effect(_sideBarSound); }
    void PlaySidebarSelectItemSound() { play_effect(_sideBarItemSelectSound); }
    void PlayStoveOnSound() { play_effect(_stoveOn); }
    void StopStoveOnSound() { _stoveOn->stop(); }

    void messages(Messages& m) override;

protected:
    // Stops this controller's other tunes first.
    void play_music(AudioSource& tune);
    virtual void stop_own_music();
};
