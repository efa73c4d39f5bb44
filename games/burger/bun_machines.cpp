/*
 * Plays the bake as one timed sequence, from the camera's move in to the switching off of the
 * oven, and tells the manager when to change the buns.
 */
#include "games/burger/bun_machines.h"

#include "engine/render/light.h"
#include "engine/tween/tween_component.h"
#include "games/common/moves.h"

Routine Burger_OvenDoor::DoorCloseNowBakingE() {
    co_await seconds(0.5f);
    glide_to_station(cameraGO, camForBaking, 0.7f);
    // As long as the glide, so the light comes on when the camera arrives.
    co_await seconds(0.7f);
    ovenLight->enable();
    co_await seconds(2);
    Burger::sounds().PlayBakingSound();
    tweenRotFan->enable();
    co_await seconds(2);
    _manager->BakedTexture();
    co_await seconds(3);
    _manager->BunScaleUp();
    // Matches the 4 seconds that BunScaleUp takes.
    co_await seconds(4);
    co_await dim_light(20);
    Burger::sounds().StopBakingSound();
    tweenRotFan->disable();
    co_await seconds(2);
    glide_to_station(cameraGO, camAfterBaking, 1.5f);
    co_await seconds(1.5f);
    _OvenButton->SwitchOffOven();
}
