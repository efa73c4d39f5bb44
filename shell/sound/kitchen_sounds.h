/*
 * Gives each kitchen sound a source and a method that starts it, with a stop for those that may
 * have to be cut short. Starts obey the effects switch through play_effect or keep_playing, and
 * stops act at once whatever the switch says.
 */
#pragma once

#include "shell/sound/basic_sounds.h"

// The sounds of a kitchen, which every controller but the candy one has.
class KitchenSounds : public BasicSounds {
public:
    // The methods use these without testing them, so each has to be assigned before its sound is
    // asked for. The joint stop touches nine of them in a single call.
    Ref<AudioSource> _mixtureTransferSound, _cakeBakeSound, _ovenDoorSound, _eggBreakSound, _pastryBagFold,
        _eggDropSound, _collanderSound, _manualMixerSound, _bakingSound, _sugarDrop, _pastrFillToCupSound,
        _liquidTransferSound, _cameraCapture, _flourMixingMachine, _juicerMachine;

    void PlayMixtureTransferSound() { play_effect(_mixtureTransferSound); }
    void StopMixtureTransferSound() { _mixtureTransferSound->stop(); }
    void PlayCakeBakeSound() { play_effect(_cakeBakeSound); }
    void PlayOvenDoorSound() { play_effect(_ovenDoorSound); }
    void PlayEggBreakSound() { play_effect(_eggBreakSound); }
    void PlayPastryBagSound() { play_effect(_pastryBagFold); }
    void PlayEggDropSound() { play_effect(_eggDropSound); }
    // Made to be called on every step of the action: keep_playing leaves a running sound alone,
    // where play_effect would throw it back to its beginning each time. The manual mixer works the
    // same way.
    void PlayCollanderSound() { keep_playing(_collanderSound); }
    void StopCollanderSound() { _collanderSound->stop(); }
    void PlayManualMixerSound() { keep_playing(_manualMixerSound); }
    void StopManualMixerSound() { _manualMixerSound->stop(); }
    // Unlike the collander, a second call while the sound is playing starts it over, so call it
    // once per bake.
    void PlayBakingSound() { play_effect(_bakingSound); }
    void StopBakingSound() { _bakingSound->stop(); }
    void PlaySugarDropSound() { play_effect(_sugarDrop); }
    void StopSugarDropSound() { _sugarDrop->stop(); }
    void PlayPastryFillToCupSound() { play_effect(_pastrFillToCupSound); }
    void StopPastryFillToCupSound() { _pastrFillToCupSound->stop(); }
    void PlayLiquidTransfer() { play_effect(_liquidTransferSound); }
    void StopLiquidTransferSound() { _liquidTransferSound->stop(); }
    void PlayCameraCaptureSound() { play_effect(_cameraCapture); }
    // The "PlayBlender" event of Donut::MySound ends here, and not at the sauce blender below.
    void PlayFlourMixerSound() { play_effect(_flourMixingMachine); }
    void StopFlourMixerSound() { _flourMixingMachine->stop(); }
    // The sauce blender has no source named after it; it sounds through _juicerMachine.
    void PlaySauceBlenderSound() { play_effect(_juicerMachine); }
    void StopSauceBlenderSound() { _juicerMachine->stop(); }

    void messages(Messages& m) override;

protected:
    // The stove, the oven, and all that pours or mixes.
    void stop_kitchen_loops();
};
