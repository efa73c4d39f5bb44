/*
 * Passes clip events, which arrive as messages, on to the sound controller found in _instance. The
 * outer relay talks to the candy controller; inside the namespace the plain name SoundController
 * means Donut::SoundController. Neither relay tests _instance, so the matching controller has to
 * exist before the first event that makes a sound.
 */
#include "shell/sound/my_sound.h"

#include "shell/sound/donut_sound_controller.h"

void MySound::DoneEffect() { SoundController_Candy::_instance->PlayDoneEffectSound(); }

void MySound::messages(Messages& m) {
    m.add("DoneEffect", &MySound::DoneEffect);
    // Each of these names gets a handler that does nothing, so the event still finds a receiver. A
    // clip with a further event needs its name added here or a method of its own.
    for (const char* silent :
         {"EggBreak", "PlayMixture", "StopMixture", "PlayLiquid", "StopLiquid", "PlayBlender", "StopBlender"}) {
        m.add(silent, [] {});
    }
}

namespace Donut {

void MySound::PlayMixture() { SoundController::_instance->PlayMixtureTransferSound(); }
void MySound::StopMixture() { SoundController::_instance->StopMixtureTransferSound(); }
void MySound::PlayLiquid() { SoundController::_instance->PlayLiquidTransfer(); }
void MySound::StopLiquid() { SoundController::_instance->StopLiquidTransferSound(); }
void MySound::PlayBlender() { SoundController::_instance->PlayFlourMixerSound(); }
void MySound::StopBlender() { SoundController::_instance->StopFlourMixerSound(); }
void MySound::PlaySpraySound() { SoundController::_instance->PlaySpraySound(); }
void MySound::StopSpraySound() { SoundController::_instance->StopSpraySound(); }
void MySound::DoneEffect() { SoundController::_instance->PlayDoneEffectSound(); }

void MySound::EggBreak() {
    SoundController::_instance->PlayEggBreakSound();
    // The wait runs in a routine, so the handler itself returns at once. Each event starts its own
    // routine: two cracks half a second apart give two drops half a second apart.
    start(EggBreakE());
}

Routine MySound::EggBreakE() {
    co_await seconds(1);
    // The effects switch is read again here, so switching effects off during the wait lets the
    // crack sound but not the drop.
    SoundController::_instance->PlayEggDropSound();
}

void MySound::messages(Messages& m) {
    m.add("PlayMixture", &MySound::PlayMixture);
    m.add("StopMixture", &MySound::StopMixture);
    m.add("PlayLiquid", &MySound::PlayLiquid);
    m.add("StopLiquid", &MySound::StopLiquid);
    m.add("PlayBlender", &MySound::PlayBlender);
    m.add("StopBlender", &MySound::StopBlender);
    m.add("PlaySpraySound", &MySound::PlaySpraySound);
    m.add("StopSpraySound", &MySound::StopSpraySound);
    m.add("EggBreak", &MySound::EggBreak);
    m.add("DoneEffect", &MySound::DoneEffect);
}

}  // namespace Donut
