/*
 * Pours batter from a bowl into the piping bag or the frying pan while the camera follows.
 * `CanTransferMixture` arms the bowl, touching the target starts the pour, and when the bowl is
 * back the target is sent "GetControl". Both pours share `start_pour` and `finish_pour`, and
 * differ in what happens between and after them.
 */
#include "games/cupcake_pancake/bowls.h"

#include "games/common/moves.h"

namespace {

constexpr Vec3 kOverBag{8.34f, 1.06f, 8.99f};
constexpr Vec3 kOverFryingPan{8.398f, 0.177f, 9.178f};

}  // namespace

Routine FollowedBowl::start_pour(Vec3 place) {
    co_await seconds(0.1f);
    // This glide isn't awaited, so the camera moves in while the bowl is already rising.
    glide_to_station(cameraGO, camPosForTransferToPastryBag, 0.5f, Ease::InOutCirc);
    co_await rise_to(place);
    co_await tip_until_it_runs();
    soundController().PlayMixtureTransferSound();
}

Routine FollowedBowl::finish_pour() {
    co_await drain();
    glide_and_turn(object(), returningPos, Vec3(0), 0.6f, Ease::InOutCirc);
    // The callers go on only when the bowl is back in its place.
    co_await seconds(0.6f);
}

void CupCake_Bowl::CanTransferMixture() {
    arm(Ease::Linear);
    glide(pastryBag->show(), kBagPlace, 0.5f, Ease::Linear, 0.6f);
}

void CupCake_Bowl::on_trigger_enter(Object& other) {
    if (other.name != "PastryBag" || !canTransferMixture) return;
    disarm();
    start(CakeMixtureToPastryBag());
}

Routine CupCake_Bowl::CakeMixtureToPastryBag() {
    co_await start_pour(kOverBag);
    co_await finish_pour();
    glide(cameraGO, camPosForFoldingPastryBag->local_position(), 0.5f, Ease::InOutCirc);
    // The camera needs 0.5 s, so its view is at rest before the bag takes over.
    co_await seconds(0.6f);
    pastryBag->send("GetControl");
}

void PanCake_Bowl::CanTransferMixture() {
    arm(Ease::InOutCirc);
    panCakePan->show();
}

void PanCake_Bowl::on_trigger_enter(Object& other) {
    if (other.tag != "PanCakeBowl" || !canTransferMixture) return;
    disarm();
    start(CakeMixtureToFryingPanE());
}

Routine PanCake_Bowl::CakeMixtureToFryingPanE() {
    co_await start_pour(kOverFryingPan);
    // The batter in the pan shows between the two halves, when the bowl is already running but not
    // yet drained.
    cakeMixtureBakingPan->show();
    co_await finish_pour();
    panCakePan->send("GetControl");
}
