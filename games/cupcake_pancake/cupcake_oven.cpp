/*
 * Shows the baked cups after the heating, bakes for 6 s more, then ends sound, light and close-up
 * in turn.
 */
#include "games/cupcake_pancake/cupcake_oven.h"

#include "games/common/moves.h"

Routine CupCake_OvenDoor::DoorCloseNowBakingE() {
    co_await look_in_and_heat(0.7f);
    set_all_active(cakeBakedOfBakingPan, true);
    co_await seconds(6);
    soundController().StopBakingSound();
    co_await fade_light();
    co_await step_back(1.5f);
}
