// Relays that sit on an animated object and turn the events of its clips into sounds.
#pragma once

#include "engine/core/component.h"

// For the candy controller, which has a sound only for "DoneEffect". The other events are accepted in silence.
class MySound : public Component {
public:
    void DoneEffect();

    void messages(Messages& m) override;
};

namespace Donut {

class MySound : public Component {
public:
    void PlayMixture();
    void StopMixture();
    void PlayLiquid();
    void StopLiquid();
    void PlayBlender();
    void StopBlender();
    void PlaySpraySound();
    void StopSpraySound();
    // The crack, and the drop a second later.
    void EggBreak();
    void DoneEffect();

    void messages(Messages& m) override;

private:
    Routine EggBreakE();
};

}  // namespace Donut
