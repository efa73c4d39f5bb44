/*
 * Takes the oil spray and the piping bag from mould to mould. A press disarms the tool and starts
 * its ParticleEmitE, which works for a set time and then passes to the tool's counting step.
 * next_mould brings the tool to the next mould and arms it again, or ends it after the last.
 */
#include "games/donut_bread/tray_tools.h"

#include "games/common/moves.h"
#include "games/donut_bread/kitchen_steps.h"

namespace {

constexpr float kMoveTime = 0.5f;
constexpr float kDipTime = 0.2f;

}  // namespace

void TrayTool::CanIntract() {
    canIntract = true;
    glide(object(), initialPos, kMoveTime);
}

Routine TrayTool::next_mould() {
    co_await seconds(0.1f);
    turn(object(), Vec3(0), kMoveTime);
    boxCollider->disable();
    // totalCount is the mould in hand, counted from 1. With three moulds, 2 and 3 go on and 4 ends
    // the tool, whose collider stays off.
    if (++totalCount > moulds_) {
        co_await ToolEndedE();
        co_return;
    }
    glide(object(), over_mould(), kMoveTime);
    co_await seconds(kMoveTime);
    boxCollider->enable();
    canIntract = true;
}

Routine TrayTool::ToolEndedE() {
    // Lets the 0.5 s turn begun in next_mould finish before the tool leaves.
    co_await seconds(0.1f + kMoveTime);
    co_await leave_for(object(), moveAwayPos, methodGO, kMoveTime, [this] { report(); });
}

void TrayTool::report() {
    methodGO->send(methodToCall);
    soundGO->send(soundDoneMethod);
}

void Bread_OilSpray::on_press() {
    if (!std::exchange(canIntract, false)) return;
    turn(object(), rotateValue, kMoveTime);
    start(ParticleEmitE());
}

void Bread_OilSpray::on_release() {
    // The press has cleared the flag, so letting go in mid-spray changes nothing and the spray
    // runs its full second.
    if (!canIntract) return;
    turn(object(), Vec3(0), kMoveTime);
    particle->hide();
    soundGO->send(soundOffMethod);
}

Routine Bread_OilSpray::ParticleEmitE() {
    co_await seconds(kMoveTime);
    soundGO->send(soundOnMethod);
    particle->show();
    co_await seconds(1);
    particle->hide();
    soundGO->send(soundOffMethod);
    co_await OilSprayCount();
}

void Bread_OilSpray::report() {
    TrayTool::report();
    if (TextCanUse) _managerDonut->send(ItemTextMethod);
}

// It heads for the mould as well, so that a press while it slides in does not leave it short of the tray.
void PipingBag::move_to_height(float height) { glide(object(), {over_mould().x, height, over_mould().z}, kDipTime); }

void PipingBag::on_press() {
    if (!std::exchange(canIntract, false)) return;
    move_to_height(press_height);
    start(ParticleEmitE());
}

void PipingBag::on_release() {
    if (canIntract) move_to_height(release_height);
}

Routine PipingBag::ParticleEmitE() {
    co_await seconds(kDipTime);
    particle->show();
    donut_sounds().CreamTransferSound();
    PastryMoveAnim->enable();
    for (float size = 0; size < 1;) {
        co_await seconds(0.04f);
        // The first mould is number 1, so its donut is element 0. Steps of 0.04 every 0.04 s bring
        // it to about full size in about a second.
        DonutsInTray.at(totalCount - 1)->set_local_scale(size += 0.04f);
    }
    PastryMoveAnim->disable();
    turn(root, kRootAtRest, kMoveTime);
    particle->hide();
    co_await DonutsCount();
}
