/*
 * Adds the sugar to the whisk's mixing, and passes the turn to the bowl at the end.
 */
#include "games/cupcake_pancake/cupcake_whisk.h"

void CupCake_BowlManualMixer::Mixing() {
    Whisk::Mixing();
    shrink_heap(sugarPowder);
}

Routine CupCake_BowlManualMixer::MixtureSendBackAnimE() {
    co_await seconds(1);
    co_await lift_out();
    // The bowl gets its turn without waiting for `leave_batter`.
    bowl->send("CanTransferMixture");
    co_await leave_batter();
    soundController().StopManualMixerSound();
}
