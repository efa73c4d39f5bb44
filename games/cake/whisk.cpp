#include "games/cake/whisk.h"

#include "engine/render/mesh_renderer.h"

namespace {

constexpr int kLayers = 3;
constexpr int kMovesALayer = 50;
constexpr int kLastMove = 201;
constexpr Vec3 kLifted{0, 0.0463f, 0.00296f};

}  // namespace

void Whisk::on_start() {
    glide(object(), actualPos, 0.6f, Ease::InOutCirc);
    bowlItemAnchorTargetRotation = bowlItemAnchor->rotation();
}

void Whisk::on_press() {
    if (isDone) return;
    canMove = true;
    stirring_.begin();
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
    if (auto heading = stirring_.new_heading()) {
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
    int layer = (mixCount - 1) / kMovesALayer + 1, place = (mixCount - 1) % kMovesALayer + 1;
    // The first move past a band only closes it.
    if (layer <= kLayers && (place > 1 || layer == 1)) {
        Material& material = eggBeatPlane->require<MeshRenderer>().own_material(layer);
        material.set_color("_Color", {1, 1, 1, static_cast<float>(place) / kMovesALayer});
    }
    if (mixCount < kLastMove) return;
    canMove = false;
    isDone = true;
    start(MixtureSendBackAnimE());
    bowlPowder->hide();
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
