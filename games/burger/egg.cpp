/*
 * Opens one egg in two touches and passes the turn on. canUse lets a drag lift it once and crack
 * it on the rim; only when PickEggE has ended does tapEgg let a press start RemoveShellE. That
 * routine leaves the contents in the bowl and wakes the next egg, or tells the manager after the
 * last.
 */
#include "games/burger/egg.h"

#include "games/burger/services.h"

namespace {
constexpr Vec3 kAboveRim{-0.0541f, 0.0914f, 0};
constexpr Vec3 kCrack{0, 0, 0.001f};
}  // namespace

void Burger_Egg::on_drag() {
    if (!canUse || std::exchange(pickEgg, true)) return;
    start(PickEggE());
    debug_log("Drag");
}

Routine Burger_Egg::PickEggE() {
    glide(object(), kAboveRim, 0.5f);
    co_await seconds(0.5f);
    glide(object(), kOnRim, 0.5f);
    co_await seconds(0.4f);
    glide(eggShellRight, eggShellRight->local_position() + kCrack, 0.7f);
    glide(eggShellLeft, eggShellLeft->local_position() - kCrack, 0.7f);
    Burger::sounds().PlayEggBreakSound();
    co_await seconds(0.1f);
    glide(object(), animPlayPos, 0.5f);
    co_await seconds(0.5f);
    tapEgg = true;
}

void Burger_Egg::on_press() {
    if (!std::exchange(tapEgg, false)) return;
    _animation->play();
    debug_log("mouseDown");
    start(RemoveShellE());
}

Routine Burger_Egg::RemoveShellE() {
    co_await seconds(1);
    Burger::sounds().PlayEggDropSound();
    glide(eggShellRight, kRightShellOpen, 1);
    glide(eggShellLeft, kLeftShellOpen, 1);
    glide(egg, kEggInBowl, 1);
    co_await seconds(1);
    // Moved out first, or the contents would vanish with the hidden egg.
    wholeEgg->set_parent(bowl);
    nextGO->send(isLastEgg ? "EggTransfered" : "NextEgg");
    object().hide();
}
