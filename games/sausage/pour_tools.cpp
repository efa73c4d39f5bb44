#include "games/sausage/pour_tools.h"

#include "games/sausage/sounds.h"

namespace susuage {
namespace {

constexpr Vec3 kBarAway{0, 150, 0};

}  // namespace

Routine SausagePourTool::ToolEndedE() {
    glide(barGO, kBarAway, kMoveTime);
    co_await seconds(0.1f);
    particle->hide();
    rights_itself();
    turn(object(), Vec3(0), kMoveTime);
    co_await seconds(kMoveTime);
    co_await leave();
}

void Sausage_OilBottle::on_created() {
    soundGO = sounds().object();
    soundOffMethod = "StopLiquidTransferSound";
}

void Sausage_OilBottle::on_press() {
    // Its sound begins with the stream.
    if (canIntract) tip();
}

Routine Sausage_OilBottle::ParticleEmitE() {
    co_await seconds(kMoveTime);
    // After a mere tap there would be no release left to stop the sound.
    if (!isMouseDown) co_return;
    particle->show();
    sounds().PlayLiquidTransfer();
    co_await pour_while_held();
}

void Sausage_Salt::on_press() {
    if (!canIntract) return;
    _tweenPos->enable();
    HoldToPour::on_press();
    // The pour begins at once, so this very press may have finished it and stopped the sound before starting it.
    if (!canIntract) soundGO->send(soundOffMethod);
}

void Sausage_Salt::on_release() {
    if (canIntract) _tweenPos->disable();
    HoldToPour::on_release();
}

Routine Sausage_Salt::ParticleEmitE() {
    particle->show();
    co_await pour_while_held();
}

}  // namespace susuage
