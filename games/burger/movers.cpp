/*
 * Carries the pieces of the assembly and tells the manager when they land. A SettlingPiece joins
 * its target, glides to the target's origin and reports once the glide is over. The closing top
 * instead follows the finger between two parents, and returns to rest unless it touches the
 * topping collider.
 */
#include "games/burger/movers.h"

using namespace Burger;

namespace {
constexpr float kPattyCarryingHeight = 0.053f;
}  // namespace

void SettlingPiece::pick_up() {
    sounds().PlayButtonTapSound();
    CarriedPiece::pick_up();
}

void SettlingPiece::drop_on(Object& target) {
    hand_over(object(), target);
    start(CollidedE());
}

Routine SettlingPiece::CollidedE() {
    co_await seconds(0.1f);
    sounds().PlayDoneEffectSound();
    glide(object(), Vec3(0), 0.7f);
    co_await seconds(1);
    report();
}

void Burger_PattyTransfer::follow() { finger.slide_above(object(), kPattyCarryingHeight); }

void Burger_PattyTransfer::drop_on(Object& target) {
    boxCollider->disable();
    target.require<BoxCollider>().disable();
    SettlingPiece::drop_on(target);
}

void Burger_BunTopAfterPatty::on_press() {
    if (!canMove) return;
    hand_over(object(), tempParent);
    sounds().PlayButtonTapSound();
}

void Burger_BunTopAfterPatty::on_drag() {
    if (canMove) slide_under_finger(object(), yPos);
}

void Burger_BunTopAfterPatty::on_release() {
    if (!canMove) return;
    hand_over(object(), myParent);
    glide(object(), returningPos, 0.5f);
}

// canMove is spent here, so the release that follows can't send the top back. It centres on the
// stack but keeps its own height.
void Burger_BunTopAfterPatty::on_trigger_enter(Object& other) {
    if (other.tag != "ToppingCollider" || !std::exchange(canMove, false)) return;
    hand_over(object(), other);
    glide(object(), {0, object().local_position().y, 0}, 1);
    _manager->object().send("BunTopTransferAfterPattyE");
    sounds().PlayDoneEffectSound();
}
