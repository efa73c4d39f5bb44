/*
 * Plays the pouring of the chocolate as one timed sequence. Several waits are shorter than the
 * moves before them, so the steps overlap, and changing one duration shifts all that follows.
 */
#include "games/cake/frying_pan.h"

#include "games/common/moves.h"

namespace {

constexpr Vec3 kPourView{-0.61f, 5.378f, 7.65f};
constexpr Vec3 kPourViewAngles{-26, 0, 0};
constexpr Vec3 kChocolateAtLip{0.01716f, 0.00662f, 0.0047f};
constexpr Vec3 kChocolateSlope{-10.2808f, 74.9596f, 2.815f};
constexpr Vec3 kLiftedAway{-0.184f, 3, 9.055f};

}  // namespace

Routine Cake_FryingPan::ChocolateToBowlAnimE() {
    co_await next_step();
    glide_and_turn(cameraGO, kPourView, kPourViewAngles, 0.8f, Ease::InOutSine);
    co_await seconds(0.25f);
    glide(object(), kOverBowl, 0.8f, Ease::OutBack);
    co_await seconds(1);
    turn(object(), kPouringTilt, 0.5f, Ease::InOutCirc);
    // Shorter than the half-second turn, so the stream appears just before the pan is fully
    // tilted.
    co_await seconds(0.35f);
    resize(liquidDropping->show(), Vec3(kStreamScale), 0.8f, Ease::OutCirc);
    glide_and_turn(fullChocolate, kChocolateAtLip, kChocolateSlope, 1);
    soundController().PlayMixtureTransferSound();
    // Takes 5 seconds, while the waits below add up to 5.1, so the pan is empty when the pouring
    // sound stops.
    resize(fullChocolate, Vec3(0), 5);
    co_await seconds(0.6f);
    bowlChocolate->show();
    co_await seconds(4.5f);
    soundController().StopMixtureTransferSound();
    _animations->play("Take 0010");
    co_await seconds(1);
    soundController().PlayDoneEffectSound();
    liquidDropping->hide();
    glide(object(), kLiftedAway, 1);
    cakeBowlGO->send("GetControl");
    // Outlasts the one-second lift, so the pan has gone before it is hidden.
    co_await seconds(1.2f);
    object().hide();
}
