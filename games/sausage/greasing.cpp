/*
 * Lets a finger grease the tray with a spray can, then brings on the food behind a fade. The can
 * receives "OilGreased" when its coverage animation ends, and after the release sends the same
 * name to its own manager. The baking portion answers that name too, and reports
 * "BakingTrayGreased".
 */
#include "games/sausage/greasing.h"

#include "games/common/moves.h"
#include "games/sausage/sounds.h"
#include "shell/fade.h"

namespace susuage {

void SausageAndVegiesBakingPortion::CanIntract() {
    oilSpray->show().send("CanIntract");
    oilSprayCollider->show();
}

void SausageAndVegiesBakingPortion::OilGreased() {
    oilSprayCollider->hide();
    debug_log("OilGreased");
    start(OilGreasedE());
}

Routine SausageAndVegiesBakingPortion::OilGreasedE() {
    co_await seconds(1);
    Fade::_instance->FadeInFast();
    co_await seconds(0.5f);
    // Switched on between the two fades, so that the food does not pop into view.
    sausageAndVegies->show();
    Fade::_instance->FadeOutFast();
    _manager->send("BakingTrayGreased");
}

void Sausage_OilSpray::messages(Messages& m) {
    m.add("CanIntract", &Sausage_OilSpray::CanIntract);
    m.add("OilGreased", &Sausage_OilSpray::OilGreased);
}

void Sausage_OilSpray::CanIntract() {
    canMove = true;
    glide(object(), returningPos, 1);
    glide(barGO, Vec3(0), 1);
}

void Sausage_OilSpray::OilGreased() {
    _anim->disable();
    // The can may still be in the hand, so this only marks the end; on_release() sends it away.
    isDone = true;
    fillBar->fill_amount = 1;
}

void Sausage_OilSpray::on_update() {
    if (!isDone) fillBar->fill_amount = oilSprayAmount;
}

void Sausage_OilSpray::on_press() {
    if (!canMove) return;
    finger_.grab(object());
    sounds().PlayButtonTapSound();
    turn(object(), kSpraying, 0.2f);
    _ps->play();
    isMouseDown = true;
    sounds().PlaySpraySound();
}

void Sausage_OilSpray::on_drag() {
    if (!isMouseDown) return;
    finger_.carry_above(object(), yMin);
    const Vec3 at = object().position();
    // The second component holds world z: a can dragged to x = -11, z = -3 is kept at x = -9.5, z
    // = -3, with its height unchanged.
    const Vec2 kept = glm::clamp(Vec2(at.x, at.z), kNearLeft, kFarRight);
    object().set_position({kept.x, at.y, kept.y});
}

void Sausage_OilSpray::on_release() {
    if (!canMove) return;
    glide_and_turn(object(), returningPos, kResting, 0.2f);
    _ps->stop();
    isMouseDown = false;
    _anim->disable();
    sounds().StopSpraySound();
    if (!isDone) return;
    canMove = false;
    start(OilGreasedDoneE());
}

void Sausage_OilSpray::on_trigger_enter(Object& other) {
    // A can gliding into the zone with no finger on it does not start the coverage.
    if (other.name == kZoneName && isMouseDown && !isDone) _anim->enable();
}

void Sausage_OilSpray::on_trigger_exit(Object& other) {
    if (other.name == kZoneName) _anim->disable();
}

Routine Sausage_OilSpray::OilGreasedDoneE() {
    // Outlasts the 0.2 s return glide begun in on_release(), so the two moves do not overlap.
    co_await seconds(0.3f);
    glide(barGO, {0, 400, 0}, 0.3f);
    glide(object(), moveAwayPos, 0.2f);
    co_await seconds(0.5f);
    _manager->send("OilGreased");
    co_await seconds(0.5f);
    object().hide();
}

}  // namespace susuage
