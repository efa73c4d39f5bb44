/*
 * Plays the baking once the door is shut, and fits the pan's collider to its next use. The routine
 * ends by handing control back to the door and the switch.
 */
#include "games/pizza/oven.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/tween/tween_component.h"

Routine OvenDoor::DoorCloseNowBakingE() {
    co_await seconds(0.5f);
    glide(cameraGO, kCameraClose, 0.7f, Ease::Linear, 1);
    co_await seconds(0.7f);
    ovenLight->enable();
    co_await seconds(2);

    soundController().PlayBakingSound();
    tweenRotFan->enable();
    doughBakedOfBakingPan->show();
    co_await seconds(2.5f);
    // Halfway through the five seconds of baking, the toppings change their look.
    _manager->BakedTexture();
    co_await seconds(2.5f);
    // Waits for the light to dim before the sound and the fan stop.
    co_await dim_light(40);
    soundController().StopBakingSound();
    tweenRotFan->disable();
    co_await seconds(2);

    glide(cameraGO, kCameraBack, 1.5f, Ease::Linear, 1);
    co_await seconds(1.5f);
    dragDownAgain = false;
    canOperate = true;
    _OvenButton->SwitchOffOven();
}

void PizzaPan::ColliderSetForTopping() {
    _boxCollider->set_center(Vec3(0));
    _boxCollider->set_size({1.5f, 0.4f, 1.5f});
    glide(object(), kToppingPlace, 0.5f);
}

void PizzaPan::sets_off() {
    // Replaces the flat box that was set for the topping.
    _boxCollider->set_center(Vec3(0));
    _boxCollider->set_size(Vec3(2));
}
