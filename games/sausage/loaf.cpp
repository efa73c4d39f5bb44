/*
 * Saws a loaf open with a knife dragged to the left, shows chosen vegetables, and puts the bun's
 * top on at a tap. The knife sends "BunSliced" once the loaf lies open.
 */
#include "games/sausage/loaf.h"

#include "games/common/moves.h"
#include "games/sausage/sounds.h"

namespace susuage {
namespace {

constexpr Vec3 kCutStep{-0.05f, 0, 0};
constexpr Vec3 kKnifeClear{-3.73f, 0.146f, -0.353f};
constexpr Vec3 kLoafLifted{-0.0976f, 0.0164f, 0.0227f};

}  // namespace

void Sausage_KnifeLoafSlice::on_press() {
    if (!canMove) return;
    xInitial = pointer_position().x;
    sounds().PlayButtonTapSound();
}

void Sausage_KnifeLoafSlice::on_drag() {
    if (!canMove) return;
    // Going from 400 to 398 moves the knife one step and restarts the count at 398. A longer jump
    // is still one step, and moving right leaves the mark where it was.
    if (xInitial - pointer_position().x > 1) {
        xInitial = pointer_position().x;
        object().set_local_position(object().local_position() + kCutStep);
    }
    if (object().local_position().x >= kCutThroughX) return;
    // Stops further drags from starting the routine again.
    canMove = false;
    start(LoafSlicedE());
}

Routine Sausage_KnifeLoafSlice::LoafSlicedE() {
    co_await seconds(1);
    glide(object(), kKnifeClear, 0.5f);
    co_await seconds(0.5f);
    glide_and_turn(upperLoaf, kLoafLifted, kLoafOpenedAngles, 0.5f);
    co_await seconds(0.45f);
    glide(upperLoaf, kLoafOpened, 0.5f);
    co_await seconds(0.5f);
    manager->send("BunSliced");
    sounds().PlayDoneEffectSound();
    object().hide();
}

void VegiBar::VegiToEnable(Ref<Object> go) {
    go->show();
    sounds().PlayDoneEffectSound();
}

void Sausage_BunTop::on_press() {
    if (!std::exchange(canMove, false)) return;
    object().set_parent(parent);
    _boxCollider->disable();
    glide_and_turn(object(), kPlaced, kPlacedAngles, 0.3f, Ease::Spring);
    sounds().PlayButtonTapSound();
    // Sent as the 0.3 s move begins, so the top is not yet in place.
    _manager->send(methodToCall);
}

}  // namespace susuage
