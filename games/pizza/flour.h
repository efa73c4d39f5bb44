// The flour's way from the bag through the sieve.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "games/common/powder_shaker.h"
#include "games/pizza/pizza_manager.h"
#include "games/pizza/uses_pizza_sound.h"

class FlourPowder : public PowderShaker, UsesPizzaSound {
public:
    static constexpr float kTilt = 52;

    Ref<Object> sugarPowderBowl;  // the heap in the sieve
    Ref<MANAGER_PizzaMaking> _manager;

private:
    void on_press() override;
    void tip(bool pouring) override;
    void start_pouring() override { start(SugarBoxTiltE()); }
    void grow_heap() override;
    Routine finish() override;
    Routine SugarBoxTiltE() { return pour(0.3f, 0.02f); }
};

// Every sideways move of the finger shakes it one step, and a step made over the bowl sifts a little.
class Collander : public Component, UsesPizzaSound {
public:
    static constexpr float kLeftmost = 9, kRightmost = 14.45f;  // local
    static constexpr float kFullHeap = 23;

    Vec3 actualPos{0};
    Ref<Object> collanderPowder, bowlPowder;
    bool fullyTransfered = false;
    Ref<ParticleSystem> _particle;
    Ref<BoxCollider> _boxCollider;
    Ref<Object> bowlGO;
    Ref<MANAGER_PizzaMaking> _manager;

private:
    void on_start() override;
    void on_press() override;
    void on_update() override;
    void on_release() override;
    void PowderTransfer();
    Routine StartE();
    Routine ToolDoneE();

    bool canMove = false;
    Vec2 currentPos{0}, previousPos{0};
};
