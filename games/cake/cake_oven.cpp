/*
 * Fits the pan's collider to the cake tin and times the bake: six seconds of heat, then the light
 * fades and the view steps back.
 */
#include "games/cake/cake_oven.h"

void Cake_BakingPan::ready_collider() {
    _boxCollider->set_center({-8.7583e-4f, 8.352436e-3f, 2.012867e-4f});
    _boxCollider->set_size({4.003968e-2f, 1.697698e-2f, 2.893749e-2f});
}

Routine Cake_OvenDoor::DoorCloseNowBakingE() {
    co_await look_in_and_heat(0.5f);
    cakeBakedOfBakingPan->show();
    co_await seconds(6);
    co_await fade_light();
    soundController().StopBakingSound();
    co_await step_back(0.8f);
}
