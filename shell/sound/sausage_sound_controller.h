#pragma once

#include "shell/sound/kitchen_sounds.h"

namespace susuage {

// The first one lives for the rest of the run.
class SoundController : public KitchenSounds {
public:
    static inline Ref<SoundController> _instance;
    Ref<AudioSource> _fryingSound, _oilSpraySound, _sauceTransfer;

    void PlayFryingSound() { play_effect(_fryingSound); }
    void StopFryingSound() { _fryingSound->stop(); }
    void PlaySpraySound() { play_effect(_oilSpraySound); }
    void StopSpraySound() { _oilSpraySound->stop(); }
    void PlaySauceSound() { play_effect(_sauceTransfer); }
    // Every loop but the background music.
    void StopAllButNotBg();

    void messages(Messages& m) override;

private:
    void on_created() override;
};

}  // namespace susuage
