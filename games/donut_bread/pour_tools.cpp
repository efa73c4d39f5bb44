#include "games/donut_bread/pour_tools.h"

#include "games/common/moves.h"

namespace {

constexpr float kCapTime = 0.25f;

}  // namespace

Routine BreadPourTool::ParticleEmitE() {
    co_await seconds(kMoveTime);
    particle->show();
    co_await pour_while_held();
}

Routine BreadPourTool::ToolEndedE() {
    co_await stop_pouring();
    co_await leave(leaving_time());
}

void Bread_FlourBag::hand_on() {
    methodGO->send(methodToCall);
    soundGO->send(soundDoneMethod);
    if (TextCanUse) _managerDonut->send(ItemTextMethod);
}

void Bread_Salt::on_press() {
    if (!canIntract) return;
    _tweenPos->enable();
    BreadPourTool::on_press();
    // The pour begins at once, so this very press may have finished it and stopped the sound before starting it.
    if (!canIntract) soundGO->send(soundOffMethod);
}

void Bread_Salt::on_release() {
    if (canIntract) _tweenPos->disable();
    BreadPourTool::on_release();
}

Routine Bread_Salt::ParticleEmitE() {
    particle->show();
    co_await pour_while_held();
    if (canIntract) co_return;
    co_await seconds(0.1f);
    _tweenPos->disable();
}

void Bread_Yeast::on_start() {
    capPos = capGO->local_position();
    capRot = capGO->local_angles();
}

void Bread_Yeast::on_press() {
    if (!canIntract) return;
    capGO->detach();
    // A quick second press must not have the first one's routine put the cap back.
    stop("CapAnimationE");
    start("CapAnimationE", CapAnimationE());
    tip();
}

Routine Bread_Yeast::CapAnimationE() {
    glide_and_turn(capGO, capOpenPos, capOpenRot, kCapTime);
    co_await seconds(kCapTime);
    soundGO->send(soundOnMethod);
    while (isMouseDown) co_await next_step();
    soundGO->send(soundOffMethod);
    capGO->set_parent(capParent);
    glide_and_turn(capGO, capPos, capRot, kCapTime);
}
