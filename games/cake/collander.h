#pragma once

#include "engine/render/particle_system.h"
#include "games/cake/uses_sound.h"

// The sieve: shaken sideways until the heap in the bowl is high enough.
class Cake_Collander : public Component, UsesSound {
public:
    static constexpr float kFullHeap = 0.14f;  // the y scale of `bowlPowder` beyond which the sifting ends

    Vec3 actualPos{0};  // above the bowl
    Ref<Object> collanderPowder, bowlPowder;
    Ref<ParticleSystem> _particle;
    Ref<Object> manualMixture;  // the tool that follows
    bool fullyTransfered = false;

private:
    void on_start() override;
    void on_press() override;
    void on_release() override;
    void on_update() override;
    void PowderTransfer();
    void settle();
    Routine ToolDoneE();

    bool canMove = false;
    float previousX = 0;  // of the pointer, at its last sideways move
    float targetPositionX = 0;
};
