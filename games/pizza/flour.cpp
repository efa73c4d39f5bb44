/*
 * Pours flour from the bag into the sieve, then shakes it from the sieve into the bowl. The
 * manager's `_gameState` decides which of the two answers a press. The emptied bag starts the
 * manager's "FlourToBowlE", which enables the sieve, and a full heap in the bowl sends
 * "WaterToBowlE".
 */
#include "games/pizza/flour.h"

namespace {

using GameState = MANAGER_PizzaMaking::GameState;

constexpr Vec3 kBagGone{15, 6, 13};
constexpr float kShakeStep = 0.1f;
constexpr float kBowlLeft = 11.2f, kBowlRight = 13.1f;  // world x

// A negative amount shrinks the heap, which is how the sieve empties.
void grow(Object& heap, Vec3 amount) { heap.set_local_scale(heap.local_scale() + amount); }

}  // namespace

void FlourPowder::on_press() {
    if (_manager->_gameState == GameState::FlourToCollander) PowderShaker::on_press();
}

void FlourPowder::tip(bool pouring) {
    turn(object(), {0, 0, pouring ? kTilt : 0}, 0.4f);
    pouring ? soundController().PlaySugarDropSound() : soundController().StopSugarDropSound();
}

void FlourPowder::grow_heap() { grow(sugarPowderBowl, {0.25f, 0.35f, 0.25f}); }

Routine FlourPowder::finish() {
    tip(false);
    co_await seconds(0.5f);
    glide(object(), kBagGone, 0.6f);
    // Started while the bag is still gliding away, so the camera leaves along with it; the bag is
    // hidden once its 0.6 seconds are over.
    _manager->start("FlourToBowlE");
    co_await seconds(0.6f);
    object().hide();
}

void Collander::on_start() {
    glide(object(), actualPos, 1, Ease::Linear, 0.5f);
    bowlPowder->show();
    start(StartE());
}

Routine Collander::StartE() {
    co_await seconds(1);
    _boxCollider->enable();
    bowlGO->show();
}

void Collander::on_press() {
    if (fullyTransfered || _manager->_gameState != GameState::FlourIntoBowl) return;
    canMove = true;
    // Both points start equal, so the first update after a press sees no move.
    currentPos = previousPos = pointer_position();
}

void Collander::on_update() {
    if (!canMove) return;
    currentPos = pointer_position();
    debug_log("(" + std::to_string(currentPos.x) + ", " + std::to_string(currentPos.y) + ")");
    // Only x is compared: a finger that rests or moves straight up or down counts as still.
    if (currentPos.x == previousPos.x) return soundController().StopCollanderSound();

    const bool rightwards = currentPos.x > std::exchange(previousPos, currentPos).x;
    _particle->emit(100);
    soundController().PlayCollanderSound();
    const Vec3 at = object().local_position();
    // The limit is tested before the step, so from 14.4 the sieve still goes to 14.5 and then
    // stops. At the limit the particles and the sound go on, but no flour is moved.
    if (rightwards ? at.x >= kRightmost : at.x <= kLeftmost) return;
    object().set_local_position(at + Vec3(rightwards ? kShakeStep : -kShakeStep, 0, 0));
    PowderTransfer();
}

void Collander::PowderTransfer() {
    const float x = object().position().x;
    // These bounds are in world x, unlike the local limits of the shake.
    if (x <= kBowlLeft || x >= kBowlRight) return;
    grow(bowlPowder, {0.1f, 0.15f, 0.1f});
    grow(collanderPowder, {-0.02f, -0.07f, -0.02f});
    // A heap 22.9 high grows to 23.05 and ends the sifting.
    if (bowlPowder->local_scale().y <= kFullHeap) return;
    fullyTransfered = true;
    canMove = false;
    // A finger that stays down would keep it rustling after the sieve has gone.
    soundController().StopCollanderSound();
    glide(object(), actualPos, 0.3f);
    start(ToolDoneE());
}

void Collander::on_release() {
    soundController().StopCollanderSound();
    // `PowderTransfer` has already sent the sieve home by now.
    if (fullyTransfered) return;
    canMove = false;
    glide(object(), actualPos, 0.3f);
}

Routine Collander::ToolDoneE() {
    co_await seconds(1.3f);
    soundController().PlayDoneEffectSound();
    glide(object(), actualPos + kUp * 3.f, 0.4f);
    _manager->object().send("WaterToBowlE");
    co_await seconds(1);
    object().hide();
}
