#pragma once

#include "engine/core/object.h"
#include "engine/render/particle_system.h"

// A box or bag that tips while a finger holds it and pours 101 ticks of powder, in as many presses as it takes.
class PowderShaker : public Component {
public:
    Ref<ParticleSystem> _particle;
    int count = 0;
    bool isDone = false;

protected:
    // Tips the tool or stands it up again, with its sound.
    virtual void tip(bool pouring) = 0;
    // Starts the routine that awaits `pour`.
    virtual void start_pouring() = 0;
    virtual void grow_heap() = 0;
    // Runs once, however many presses have a routine alive at the last tick.
    virtual Routine finish() = 0;

    Routine pour(float lead_in, float tick);

    void on_press() override;
    void on_release() override;

private:
    bool canParticleEmit = false;
};
