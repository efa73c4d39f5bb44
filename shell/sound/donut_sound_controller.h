#pragma once

#include "shell/sound/candy_sound_controller.h"
#include "shell/sound/kitchen_sounds.h"

namespace Donut {

// The sound of the donut and bread scenes. Lives and dies with its scene.
class SoundController : public WithCandySounds<KitchenSounds> {
public:
    static inline Ref<SoundController> _instance;
    Ref<AudioSource> _spraySound, _mixerMachineSound, _creamTransferSound, _donutMachineOn, _fryingSound;

    void PlaySpraySound() { play_effect(_spraySound); }
    void StopSpraySound() { _spraySound->stop(); }
    void PlayMixtureMachineSound() { play_effect(_mixerMachineSound); }
    void StopMixtureMachineSound() { _mixerMachineSound->stop(); }
    void CreamTransferSound() { play_effect(_creamTransferSound); }
    void PlayDonutMachineOnSound() { play_effect(_donutMachineOn); }
    void StopDonutMachineOnSound() { _donutMachineOn->stop(); }
    void FryingSound() { play_effect(_fryingSound); }
    void StopFryingSound() { _fryingSound->stop(); }
    // Every looping effect but the fryer and the donut machine.
    void StopAllFxSound();

    void messages(Messages& m) override;

private:
    void on_created() override { _instance = this; }
};

}  // namespace Donut
