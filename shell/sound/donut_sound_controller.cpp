/*
 * Silences the loops of all three layers of the donut controller in one call, and registers the
 * donut operations by name on top of the inherited ones.
 */
#include "shell/sound/donut_sound_controller.h"

namespace Donut {

void SoundController::StopAllFxSound() {
    // Covers the kitchen layer and the stove. The calls after it add the loops of the candy and
    // donut layers, which that method cannot reach.
    stop_kitchen_loops();
    StopCandyMeltPieceBoxSound();
    StopMeltingSound();
    StopMixtureMachineSound();
    StopSpraySound();
}

void SoundController::messages(Messages& m) {
    m.add("PlaySpraySound", &SoundController::PlaySpraySound);
    m.add("StopSpraySound", &SoundController::StopSpraySound);
    m.add("PlayMixtureMachineSound", &SoundController::PlayMixtureMachineSound);
    m.add("StopMixtureMachineSound", &SoundController::StopMixtureMachineSound);
    m.add("CreamTransferSound", &SoundController::CreamTransferSound);
    m.add("PlayDonutMachineOnSound", &SoundController::PlayDonutMachineOnSound);
    m.add("StopDonutMachineOnSound", &SoundController::StopDonutMachineOnSound);
    m.add("FryingSound", &SoundController::FryingSound);
    m.add("StopFryingSound", &SoundController::StopFryingSound);
    m.add("StopAllFxSound", &SoundController::StopAllFxSound);
    // Passes down the chain: the candy layer registers its names, then KitchenSounds, then
    // BasicSounds.
    WithCandySounds::messages(m);
}

}  // namespace Donut
