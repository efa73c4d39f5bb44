/*
 * Brings the camera and then the bowl to the mixing place, and later lets the bowl be dragged and
 * poured. arm and disarm switch the flag and the collider together, and the drag handlers obey the
 * flag. The pour is split into awaited pieces that a concrete bowl strings together, adding its
 * own target and its own ending.
 */
#include "games/cake/batter_bowl.h"

#include "games/common/moves.h"

namespace {

constexpr Vec3 kMixingView{8.32f, 5.371f, 7.834f};
constexpr Vec3 kMixingViewAngles{-24.65067f, 0, 0};
constexpr Vec3 kBatterAtLip{-0.00523f, 0.00495f, -0.00066f};
constexpr Vec3 kBatterSlope{-7.7f, -98, 0};

}  // namespace

void BatterBowl::messages(Messages& m) {
    m.add("GetControl", &BatterBowl::GetControl);
    m.add("CanTransferMixture", &BatterBowl::CanTransferMixture);
}

Routine BatterBowl::GetControlAnimE() {
    co_await seconds(1);
    glide_and_turn(cameraGO, kMixingView, kMixingViewAngles, 0.7f, Ease::InOutSine);
    // With Cake_Bowl's lead of 0.6 s, the bowl sets off 0.1 s before the camera's 0.7 s move ends.
    co_await seconds(camera_lead_);
    glide(object(), kMixingPlace, 0.5f, Ease::OutSine);
}

void BatterBowl::arm(Ease to_rest) {
    canTransferMixture = true;
    _boxCollider->enable();
    glide(object(), returningPos, 0.5f, to_rest);
}

// Once the flag is off, lifting the finger no longer sends the bowl back to returningPos, which
// would fight the pour.
void BatterBowl::disarm() {
    canTransferMixture = false;
    _boxCollider->disable();
}

void BatterBowl::on_press() {
    if (canTransferMixture) drag_.grab(object());
}

void BatterBowl::on_drag() {
    if (canTransferMixture) drag_.lure_above(object(), kMixingPlace.y);
}

void BatterBowl::on_release() {
    if (canTransferMixture) glide(object(), returningPos, 0.5f, Ease::OutSine);
}

Routine BatterBowl::rise_to(Vec3 place) {
    glide(object(), place, 0.4f, Ease::OutBack);
    co_await seconds(0.4f);
}

Routine BatterBowl::tip_until_it_runs() {
    turn(object(), kPouringTilt, 0.4f, Ease::InOutCirc);
    glide_and_turn(cakeMixtureForTransfer, kBatterAtLip, kBatterSlope, 0.4f, Ease::InOutCirc);
    co_await seconds(0.4f);
    resize(liquidDropping->show(), Vec3(kStreamScale), 0.5f);
    co_await seconds(0.45f);
}

// The batter shrinks to nothing over five seconds, then the stream stays for one more while the
// clip plays.
Routine BatterBowl::drain() {
    resize(cakeMixtureForTransfer, Vec3(0), 5);
    co_await seconds(5);
    soundController().StopMixtureTransferSound();
    _animations->play("Take 0010");
    co_await seconds(1);
    liquidDropping->hide();
}

void Cake_Bowl::CanTransferMixture() {
    arm(Ease::Linear);
    glide(bakingPan->show(), kPanPlace, 0.5f, Ease::Linear, 0.6f);
}

void Cake_Bowl::on_trigger_enter(Object& other) {
    if (other.name != "bakingPan") return;
    disarm();
    start(CakeMixtureToBakingPan());
}

Routine Cake_Bowl::CakeMixtureToBakingPan() {
    co_await seconds(0.1f);
    co_await rise_to(kOverPan);
    soundController().PlayMixtureTransferSound();
    co_await tip_until_it_runs();
    // Shown once the stream has grown, before the bowl starts to empty.
    cakeMixtureBakingPan->show();
    co_await drain();
    soundController().PlayDoneEffectSound();
    // Not awaited: the pan gets its message while the bowl is still on its way back.
    glide_and_turn(object(), returningPos, Vec3(0), 1);
    bakingPan->send("GetControl");
}
