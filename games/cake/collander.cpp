/*
 * Turns sideways shaking into powder in the bowl. While the finger is down, a frame with sideways
 * movement shifts the sieve's target by a fixed step, however far the finger went, and the sieve
 * eases after it. Over the bowl such a step also grows the lower heap and shrinks the upper one.
 * Once the heap is high enough, the sieve lifts away and the next tool appears.
 */
#include "games/cake/collander.h"

namespace {

constexpr float kLeftmost = 8.05f, kRightmost = 8.5f;
constexpr float kBowlLeft = 7.9f, kBowlRight = 8.45f;
constexpr float kShakeStep = 0.01f;
constexpr Vec3 kPowderStep{0, 0.0015f, 0};

}  // namespace

void Cake_Collander::on_start() {
    glide(object(), actualPos, 1, Ease::Linear, 0.5f);
    bowlPowder->show();
    targetPositionX = actualPos.x;
}

void Cake_Collander::on_press() {
    if (fullyTransfered) return;
    canMove = true;
    previousX = pointer_position().x;
}

void Cake_Collander::on_release() {
    // After the sifting has ended, another glide back to the resting place could work against the
    // lift in ToolDoneE.
    if (!fullyTransfered) settle();
    soundController().StopCollanderSound();
}

void Cake_Collander::on_update() {
    if (!canMove) return;
    float move = pointer_position().x - std::exchange(previousX, pointer_position().x);
    if (move == 0) {
        soundController().StopCollanderSound();
    } else {
        _particle->emit(100);
        soundController().PlayCollanderSound();
        // At a limit the target stays put and no powder falls, so the finger has to turn back. A
        // last step may pass the limit by less than 0.01.
        if (move > 0 ? targetPositionX < kRightmost : targetPositionX > kLeftmost) {
            targetPositionX += std::copysign(kShakeStep, move);
            PowderTransfer();
        }
    }
    Vec3 at = object().local_position();
    object().set_local_position(approach(at, {targetPositionX, at.y, at.z}, 10 * frame_time()));
}

void Cake_Collander::PowderTransfer() {
    float x = object().local_position().x;
    // Tests where the sieve is, not its target, which it trails. At 8.47 it is still within reach
    // of the finger but beyond the bowl, so nothing falls.
    if (x <= kBowlLeft || x >= kBowlRight || fullyTransfered) return;
    bowlPowder->set_local_scale(bowlPowder->local_scale() + kPowderStep);
    collanderPowder->set_local_scale(collanderPowder->local_scale() - kPowderStep);
    // A step adds 0.0015, so a heap that has to grow by 0.03 needs about 20 of them.
    if (bowlPowder->local_scale().y <= kFullHeap) return;
    fullyTransfered = true;
    settle();
    soundController().StopCollanderSound();
    start(ToolDoneE());
}

void Cake_Collander::settle() {
    // Stops on_update from easing toward the old target while the glide runs.
    canMove = false;
    glide(object(), actualPos, 0.3f);
}

Routine Cake_Collander::ToolDoneE() {
    co_await seconds(1.3f);
    soundController().PlayDoneEffectSound();
    glide(object(), {actualPos.x, 2, actualPos.z}, 1);
    manualMixture->show();
    co_await seconds(1);
    object().hide();
}
