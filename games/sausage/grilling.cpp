/*
 * Browns two sausages as an animation raises alpha, and lets a finger push them about meanwhile.
 * Pushing has no effect on the browning.
 */
#include "games/sausage/grilling.h"

#include "games/sausage/sounds.h"

namespace susuage {

void SausageGrillPortion::CanIntract() {
    canIntract = true;
    _anim->enable();
    sausage1->send("CanIntract");
    sausage2->send("CanIntract");
}

void SausageGrillPortion::on_update() {
    if (!canIntract) return;
    if (alpha >= 1) return SausageFried();
    matCookedSausage->color = {1, 1, 1, alpha};
}

void SausageGrillPortion::SausageFried() {
    // Cleared so that later updates return early and the report goes out once.
    canIntract = false;
    _anim->disable();
    _manager->send(methodToCall);
}

// Updates follow drags within a step, so a dragged sausage is never seen off the grill.
void Sausage_SausageGrill::on_update() {
    const Vec3 at = object().position();
    const Vec2 kept = glm::clamp(Vec2(at.x, at.z), kNearLeft, kFarRight);
    // kept.y is world z: a sausage at x = 9, z = 21 returns to x = 7.5.
    object().set_position({kept.x, returningPos.y, kept.y});
}

void Sausage_SausageGrill::on_press() {
    // Decided at the press, so a drag begun before canMove was set stays ignored.
    held_ = canMove;
    if (!held_) return;
    finger_.grab(object());
    sounds().PlayButtonTapSound();
}

void Sausage_SausageGrill::on_drag() {
    if (held_) finger_.carry(object());
}

}  // namespace susuage
