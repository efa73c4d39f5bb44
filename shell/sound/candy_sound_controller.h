/*
 * Layers a set of effects and their message names over whichever controller is given as Base.
 * Starting one passes through play_effect and so obeys the effects switch; stopping goes straight
 * to the source. SoundController_Candy puts the layer on BasicSounds alone and publishes itself in
 * _instance, for callers that hold no reference to it.
 */
#pragma once

#include "shell/sound/basic_sounds.h"

// Adds the sounds of the candy apples to a controller; the donut one has them too.
template <class Base>
class WithCandySounds : public Base {
public:
    Ref<AudioSource> _stemRemoverSound, _appleDipSound, _bowlItemTransferSound, _meltingLoopSound,
        _candyMeltPieceBoxLoopSound, _appleFacePlateChangeSound, _sprinkleSound;

    void PlayStemRemoverSound() { play_effect(_stemRemoverSound); }
    void PlayAppleDipSound() { play_effect(_appleDipSound); }
    void PlayBowlItemTransferSound() { play_effect(_bowlItemTransferSound); }
    // play_effect starts the sound over on each call, so this belongs at the beginning of the
    // melting and not in every step of it.
    void PlayMeltingSound() { play_effect(_meltingLoopSound); }
    void StopMeltingSound() { _meltingLoopSound->stop(); }
    void PlayCandyMeltPieceBoxSound() { play_effect(_candyMeltPieceBoxLoopSound); }
    void StopCandyMeltPieceBoxSound() { _candyMeltPieceBoxLoopSound->stop(); }
    void PlayFacePlateChangeSound() { play_effect(_appleFacePlateChangeSound); }
    void PlaySprinkleSound() { play_effect(_sprinkleSound); }

    void messages(Messages& m) override {
        m.add("PlayStemRemoverSound", &WithCandySounds::PlayStemRemoverSound);
        m.add("PlayAppleDipSound", &WithCandySounds::PlayAppleDipSound);
        m.add("PlayBowlItemTransferSound", &WithCandySounds::PlayBowlItemTransferSound);
        m.add("PlayMeltingSound", &WithCandySounds::PlayMeltingSound);
        m.add("StopMeltingSound", &WithCandySounds::StopMeltingSound);
        m.add("PlayCandyMeltPieceBoxSound", &WithCandySounds::PlayCandyMeltPieceBoxSound);
        m.add("StopCandyMeltPieceBoxSound", &WithCandySounds::StopCandyMeltPieceBoxSound);
        m.add("PlayFacePlateChangeSound", &WithCandySounds::PlayFacePlateChangeSound);
        m.add("PlaySprinkleSound", &WithCandySounds::PlaySprinkleSound);
        // Without this call the switches, the tunes and whatever else Base offers would no longer
        // answer to messages, since this override replaces the one in Base.
        Base::messages(m);
    }
};

// Lives and dies with its scene.
class SoundController_Candy : public WithCandySounds<BasicSounds> {
public:
    static inline Ref<SoundController_Candy> _instance;

private:
    // A later controller simply takes the place of an earlier one here, so _instance refers to the
    // one created last.
    void on_created() override { _instance = this; }
};
