/*
 * Runs the melting from the first tap to the hint for turning off the stove. The tap lowers the
 * spoon and then enables the mixer, which swings the pivot after the finger. Spoon hits wear down
 * the pieces, and each melted piece reports once to the spoon, which shrinks the cube and grows
 * the pool.
 */
#include "games/cake/wooden_spoon.h"

#include "games/common/moves.h"

namespace {

constexpr Vec3 kSpoonLifted{0, 0.07871f, 0};

}  // namespace

void Cake_SpoonManualMixer::on_press() {
    canMove = true;
    mouseDownRefPoint = stirring_reference(pointer_position());
}

void Cake_SpoonManualMixer::on_release() {
    canMove = false;
    soundController().StopManualMixerSound();
}

void Cake_SpoonManualMixer::on_update() {
    if (!canMove) return;
    if (auto heading = stirring_heading(mouseDownRefPoint, currentPos, previousPos)) {
        soundController().PlayManualMixerSound();
        bowlItemAnchorTargetRotation = *heading;
    } else {
        soundController().StopManualMixerSound();
    }
    swing_toward(bowlItemAnchor, bowlItemAnchorTargetRotation);
}

void Cake_WoodenSpoon::on_press() {
    if (std::exchange(isPressed, true)) return;
    glide(object(), kInPan, 0.5f);
    start(WoodenSpoonAnimE());
}

Routine Cake_WoodenSpoon::WoodenSpoonAnimE() {
    // The glide takes half a second, so the spoon is down before stirring is enabled.
    co_await seconds(1);
    cakeSpoonManualMixture->enable();
}

void Cake_WoodenSpoon::on_update() {
    if (isAllMelted) return;
    Object& pool = fullChocolateGO;
    pool.set_local_scale(approach(pool.local_scale(), fullChocolateGOTargetScale, frame_time() * 10));
}

void Cake_WoodenSpoon::MeltCount() {
    if (isAllMelted) return;
    ++count;
    chocolateCube->set_local_scale(chocolateCube->local_scale() - decreaseAmount);
    // The pool is full size at 14 pieces. The fifteenth would aim at about 1.07, but the finish
    // below sets the scale to 1 and `isAllMelted` stops the updates.
    fullChocolateGOTargetScale = Vec3(count / 14.f);
    if (count < kPieces) return;
    isAllMelted = true;
    cakeSpoonManualMixture->disable();
    glide(object(), kSpoonLifted, 0.5f, Ease::Linear, 1);
    fullChocolateGO->set_local_scale(1);
    set_all_active(meltedChocolate, false);
    start(DisableSpoonE());
}

Routine Cake_WoodenSpoon::DisableSpoonE() {
    // The mixer, whose release handler stops this sound, has just been disabled.
    soundController().StopManualMixerSound();
    stoveOffHint->show();
    _cakeStoveIgnitor->canIgniteOff = true;
    co_await seconds(1);
    spoonRefrence->hide();
}

void Cake_MeltingChoclate::on_trigger_enter(Object& other) {
    if (other.name != "WoodenSpoon" || isMelted) return;
    debug_log("Collided");
    // With `random` at 10, the eleventh hit melts the piece.
    if (++hitCount <= random) return;
    meltedChoclate->show();
    isMelted = true;
    _cakeWoodenSpoon->MeltCount();
}
