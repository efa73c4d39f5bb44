/*
 * Holds the two parts of the kitchen layer that are more than a single call: the joint stop of its
 * loops, and the table of message names. Controllers built on this layer call the joint stop from
 * their own stop-all methods and add the loops they own themselves.
 */
#include "shell/sound/kitchen_sounds.h"

void KitchenSounds::stop_kitchen_loops() {
    // Nine of these sources are fields of this class, and _stoveOn comes from BasicSounds. The
    // list is kept by hand: a new looping sound that is left out of it would play on through
    // StopAllFxSound and StopAllButNotBg.
    for (AudioSource& source :
         {_bakingSound, _collanderSound, _flourMixingMachine, _liquidTransferSound, _manualMixerSound,
          _mixtureTransferSound, _pastrFillToCupSound, _juicerMachine, _stoveOn, _sugarDrop}) {
        // Tests no switch, so a loop that began before effects were switched off is silenced as
        // well.
        source.stop();
    }
}

// The names do not all follow one pattern: the liquid starts with "PlayLiquidTransfer" but stops
// with "StopLiquidTransferSound".
void KitchenSounds::messages(Messages& m) {
    m.add("PlayMixtureTransferSound", &KitchenSounds::PlayMixtureTransferSound);
    m.add("StopMixtureTransferSound", &KitchenSounds::StopMixtureTransferSound);
    m.add("PlayCakeBakeSound", &KitchenSounds::PlayCakeBakeSound);
    m.add("PlayOvenDoorSound", &KitchenSounds::PlayOvenDoorSound);
    m.add("PlayEggBreakSound", &KitchenSounds::PlayEggBreakSound);
    m.add("PlayPastryBagSound", &KitchenSounds::PlayPastryBagSound);
    m.add("PlayEggDropSound", &KitchenSounds::PlayEggDropSound);
    m.add("PlayCollanderSound", &KitchenSounds::PlayCollanderSound);
    m.add("StopCollanderSound", &KitchenSounds::StopCollanderSound);
    m.add("PlayManualMixerSound", &KitchenSounds::PlayManualMixerSound);
    m.add("StopManualMixerSound", &KitchenSounds::StopManualMixerSound);
    m.add("PlayBakingSound", &KitchenSounds::PlayBakingSound);
    m.add("StopBakingSound", &KitchenSounds::StopBakingSound);
    m.add("PlaySugarDropSound", &KitchenSounds::PlaySugarDropSound);
    m.add("StopSugarDropSound", &KitchenSounds::StopSugarDropSound);
    m.add("PlayPastryFillToCupSound", &KitchenSounds::PlayPastryFillToCupSound);
    m.add("StopPastryFillToCupSound", &KitchenSounds::StopPastryFillToCupSound);
    m.add("PlayLiquidTransfer", &KitchenSounds::PlayLiquidTransfer);
    m.add("StopLiquidTransferSound", &KitchenSounds::StopLiquidTransferSound);
    m.add("PlayCameraCaptureSound", &KitchenSounds::PlayCameraCaptureSound);
    m.add("PlayFlourMixerSound", &KitchenSounds::PlayFlourMixerSound);
    m.add("StopFlourMixerSound", &KitchenSounds::StopFlourMixerSound);
    m.add("PlaySauceBlenderSound", &KitchenSounds::PlaySauceBlenderSound);
    m.add("StopSauceBlenderSound", &KitchenSounds::StopSauceBlenderSound);
    // Keeps the switches, tunes and interface sounds reachable by name; an override in a subclass
    // has to call this method in the same way.
    BasicSounds::messages(m);
}
