/*
 * Carries the dough from the bowl to the pan and rolls it flat. The manager places the bowl at
 * each station and arms its last drag, the pour shows the dough in the pan and brings out the
 * roller, and the roller tells the manager when the dough is wide enough. Colliders and
 * `canInteract` are switched off before a routine moves things, so that touches do not disturb it.
 */
#include "games/pizza/dough.h"

#include "games/common/moves.h"

namespace {

constexpr Vec3 kBowlOutOfView{-21.29f, Bowl::kCounterTop, -7.03f};
constexpr Vec3 kBowlOverPan{13.96f, -1.22f, 11.91f};
constexpr Vec3 kBowlGone{13.96f, 7, 11.91f};
constexpr Vec3 kItemsOnPan{-1.553f, 3.454f, 0.573f};
constexpr float kRollStep = 0.1f;
constexpr float kNearestRoll = 11, kFarthestRoll = 13;  // world z

}  // namespace

void Bowl::BowlToSaltSugarOil() {
    object().set_local_position(kByTheBottles);
    boxCollider->enable();
}

void Bowl::BowlNearToMachine() {
    // The bowl jumps to z -7.03 and slides in to 2.65 on the same x and height.
    glide(object().set_local_position(kBowlOutOfView), kBeforeMixer, 0.5f);
    boxCollider->disable();
}

void Bowl::BowlToPizzaPan() {
    object().set_local_position(kByThePan);
    items->set_local_position(kItemsInside);
    dough->set_local_position(Vec3(0)).show();
    pizzaPan->show();
    boxCollider->enable();
    water->hide();
    powder->hide();
    canTransferMixture = true;
}

// It moves only when it is lifted: a finger that would take it into the counter leaves it where it is.
void Bowl::follow() {
    const Vec3 held = finger.held_point();
    if (held.y > kCounterTop) object().set_position({held.x, held.y, object().position().z});
}

void Bowl::drop_on(Object& target) {
    boxCollider->disable();
    pizzaPanCollider->disable();
    debug_log("collided");
    DragToPour::drop_on(target);
}

Routine Bowl::CollidedE() {
    co_await seconds(0.3f);
    glide(object(), kBowlOverPan, 0.5f);
    co_await seconds(0.5f);
    turn(object(), {0, 0, 112}, 1);
    co_await seconds(0.5f);
    glide_and_turn(items, kItemsOnPan, {0, 0, -115.2f}, 1);
    co_await seconds(1);
    // The contents that slid out are swapped for the pan's own dough once their one-second glide
    // is over.
    items->hide();
    pizzaPanDough->show();
    co_await seconds(0.5f);
    turn(object(), Vec3(0), 0.5f);
    co_await seconds(0.5f);
    glide(object(), kBowlGone, 1);
    co_await seconds(0.5f);
    glide(pizzaPan, kRollingPlace, 0.5f);
    co_await seconds(0.5f);
    doughRoller->show();
}

Routine DoughRoller::StartE() {
    co_await seconds(1);
    glide(object(), initialPos, 1);
    co_await seconds(1);
    // Dragging is allowed only after the glide has ended, or both would move the roller at once.
    canInteract = true;
    hintGO->show();
}

void DoughRoller::on_press() {
    if (canInteract) hintGO->hide();
}

void DoughRoller::on_release() {
    if (canInteract) hintGO->show();
}

void DoughRoller::on_drag() {
    if (!canInteract) return;
    const float rise = pointer_position().y - std::exchange(mouseInitialPos, pointer_position()).y;
    if (rise < 0) debug_log("DragDown");
    Vec3 at = object().position();
    // Only the sign of the move counts: a rise of 1 or of 20 shifts the roller by 0.1. A sideways
    // step leaves z alone, yet still flattens the dough below.
    at.z = std::clamp(at.z + glm::sign(rise) * kRollStep, kNearestRoll, kFarthestRoll);
    object().set_position(at);

    // A scale of 398.8 in x becomes 399.3, which passes 399 and ends the rolling.
    doughToRoll->set_local_scale(doughToRoll->local_scale() + Vec3(0.5f, -1, 0.5f));
    if (doughToRoll->local_scale().x <= kRolledWidth) return;
    // Cleared before `DoneE` starts, so that further drag steps cannot start it again.
    canInteract = false;
    start(DoneE());
}

Routine DoughRoller::DoneE() {
    co_await seconds(0.1f);
    glide(object(), initialPos, 0.5f);
    co_await seconds(0.5f);
    glide(object(), initialPos + kUp * 6.f, 1);
    co_await seconds(1);
    hintGO->hide();
    _manager->object().send("NowSauceMakingE");
    co_await seconds(1);
    object().hide();
}
