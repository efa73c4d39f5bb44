/*
 * Takes one egg from lift to crack and passes the turn on. A drag counts once the egg has its
 * turn, and a tap counts once the lift has played.
 */
#include "games/cake/egg.h"

#include "engine/physics/collider.h"

void Cake_Egg::on_drag() {
    if (pickEgg || !canUse) return;
    pickEgg = true;
    start(PickEggE());
    debug_log("Drag");
}

Routine Cake_Egg::PickEggE() {
    co_await seconds(0.1f);
    _animation->play("eggAnim");
    co_await seconds(_animation->default_clip().length);
    tapEgg = true;
}

void Cake_Egg::on_press() {
    // Taking the flag makes a second tap during the crack do nothing.
    if (!std::exchange(tapEgg, false)) return;
    _animation->play("Take 001");
    debug_log("mouseDown");
    start(RemoveShellE());
}

Routine Cake_Egg::RemoveShellE() {
    co_await seconds(1);
    soundController().PlayEggDropSound();
    glide(eggShellRight, kRightShellOpen, 1);
    glide(eggShellLeft, kLeftShellOpen, 1);
    glide(egg, kEggInBowl, 1);
    if (Collider* collider = object().get<Collider>()) collider->disable();
    if (!isLastEgg) {
        nextGO->send("NextEgg");
        co_return;
    }
    // Lets the last egg finish its one-second fall before the next tool appears.
    co_await seconds(1);
    nextGO->show();
}
