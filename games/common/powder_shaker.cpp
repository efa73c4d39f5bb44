/*
 * Counts the powder over any number of presses: a press has the subclass start `pour`, which ticks
 * for as long as the finger holds, and the last tick ends the tool's use.
 */
#include "games/common/powder_shaker.h"

namespace {

constexpr int kTicks = 101;

}  // namespace

void PowderShaker::on_press() {
    if (isDone) return;
    canParticleEmit = true;
    tip(true);
    start_pouring();
    _particle->play();
}

void PowderShaker::on_release() {
    if (isDone) return;
    canParticleEmit = false;
    tip(false);
    _particle->stop();
}

Routine PowderShaker::pour(float lead_in, float tick) {
    co_await seconds(lead_in);
    while (canParticleEmit) {
        co_await seconds(tick);
        // A quick second press can leave two routines ticking; the slower one must stop here, or
        // it would run `finish` again.
        if (isDone) co_return;
        grow_heap();
        if (++count < kTicks) continue;
        canParticleEmit = false;
        isDone = true;
        _particle->stop();
        co_await finish();
    }
}
