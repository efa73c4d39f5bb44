/*
 * Turns circling of the finger into whisking: a press arms it, and each update that yields a
 * heading turns the pivot, counts a move and keeps the sound going. The count drives the colour
 * layers and at last starts the closing routine, which lifts the whisk out and hands the batter to
 * the bowl.
 */
#include "games/cake/whisk.h"

namespace {

constexpr int kMovesALayer = 50;
constexpr int kLastMove = 201;
constexpr Vec3 kLifted{0, 0.0463f, 0.00296f};

}  // namespace

void Whisk::on_start() {
    glide(object(), actualPos, 0.6f, Ease::InOutCirc);
    eggBeatPlaneRenderer = eggBeatPlane->require<MeshRenderer>();
    // Starting from the present rotation keeps the pivot still until a first heading arrives.
    bowlItemAnchorTargetRotation = bowlItemAnchor->rotation();
}

void Whisk::on_press() {
    if (isDone) return;
    canMove = true;
    mouseDownRefPoint = stirring_reference(pointer_position());
    if (!std::exchange(isFirstClick, false)) return;
    bowlChocolate->hide();
    egg1->hide();
    egg2->hide();
    eggBeatPlane->show();
}

void Whisk::on_release() {
    canMove = false;
    soundController().StopManualMixerSound();
}

void Whisk::on_update() {
    if (!canMove) return;
    if (auto heading = stirring_heading(mouseDownRefPoint, currentPos, previousPos)) {
        point_toward(*heading);
        Mixing();
        soundController().PlayManualMixerSound();
    } else {
        soundController().StopManualMixerSound();
    }
    swing_toward(bowlItemAnchor, bowlItemAnchorTargetRotation);
}

void Whisk::shrink_heap(Object& heap) {
    heap.set_local_scale(approach(heap.local_scale(), Vec3(0), frame_time() * 0.5f));
}

void Whisk::Mixing() {
    ++mixCount;
    shrink_heap(bowlPowder);
    if (!check4) {
        fade_in_layer(1, kMovesALayer, check4);
    } else if (!check3) {
        fade_in_layer(2, 2 * kMovesALayer, check3);
    } else if (!check2) {
        fade_in_layer(3, 3 * kMovesALayer, check2);
    } else if (!check1 && mixCount >= kLastMove) {
        check1 = true;
        // Ends the stroke even with the finger still down, and `isDone` turns away later presses.
        // The caller still plays the sound after this, so the closing routine has to stop it.
        canMove = false;
        isDone = true;
        start(MixtureSendBackAnimE());
        bowlPowder->hide();
    }
}

void Whisk::fade_in_layer(int layer, int last_move, bool& closed) {
    float alpha = 1;
    if (mixCount <= last_move) {
        // Moves 1 to 50 give 0.02 to 1. Move 51 closes the first layer, so the second starts at
        // move 52 with 0.04 and is full at 100. The third closes at 151, and the moves up to 200
        // only shrink the powder.
        alpha = static_cast<float>((mixCount - 1) % kMovesALayer + 1) / kMovesALayer;
    } else {
        closed = true;
    }
    eggBeatPlaneRenderer->own_material(layer).set_color("_Color", {1, 1, 1, alpha});
}

Routine Whisk::lift_out() {
    glide(object(), kLifted, 0.7f, Ease::InOutCirc);
    co_await seconds(0.7f);
}

Routine Whisk::leave_batter() {
    eggBeatPlane->hide();
    cakeMixtureForTransfer->show();
    co_await seconds(1);
    object().hide();
}

Routine Cake_BowlManualMixer::MixtureSendBackAnimE() {
    co_await seconds(1);
    soundController().PlayDoneEffectSound();
    soundController().StopManualMixerSound();
    co_await lift_out();
    _cakeBowl->CanTransferMixture();
    co_await leave_batter();
}
