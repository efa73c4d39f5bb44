/*
 * Carries the butter and the mixture to their targets, and works the piping bag that takes the
 * mixture. A bowl that meets its target is disarmed and glides into place; its CollidedE then
 * pours by timed steps and goes on to its own ToolEndedE, which reports to methodGO. The mixture
 * bowl also drives the bag, closing it after the pour and sending it off as the bowl itself
 * returns.
 */
#include "games/donut_bread/pouring_bowls.h"

#include "engine/render/particle_system.h"
#include "games/common/moves.h"
#include "games/donut_bread/kitchen_steps.h"

namespace {

constexpr float kMoveTime = 0.5f;

}  // namespace

void DonutBowl::pick_up() {
    DragToPour::pick_up();
    donut_sounds().PlayToolBeginSound();
}

void DonutBowl::drop_on(Object& target) {
    canTransferMixture = false;
    glide(object(), collidedPos, kMoveTime);
    DragToPour::drop_on(target);
}

void Donut_ButterBowl::CanIntract() {
    glide(object(), moveInPos, kMoveTime);
    DonutBowl::CanIntract();
}

Routine Donut_ButterBowl::CollidedE() {
    // The 0.6 s outlasts the 0.5 s glide that drop_on starts.
    co_await seconds(0.6f);
    _anim->enable();
    donut_sounds().PlayBowlItemTransferSound();
    co_await seconds(2);
    _anim->disable();
    for (Object& piece : childItems) piece.set_parent(childItemsNewParent);
    co_await seconds(0.2f);
    co_await ToolEndedE();
}

Routine Donut_ButterBowl::ToolEndedE() {
    co_await seconds(0.1f);
    turn(object(), Vec3(0), kMoveTime);
    co_await seconds(kMoveTime);
    glide(object(), returningPos, kMoveTime);
    co_await seconds(kMoveTime);
    co_await leave_for(object(), moveAwayPos, methodGO, kMoveTime, [this] {
        donut_sounds().PlayDoneEffectSound();
        methodGO->send(methodToCall);
    });
}

void Bread_Pastry_Empty::Pastry_In() {
    glide(object(), initialPos, kMoveTime);
    start(pastryBagOpen());
}

Routine Bread_Pastry_Empty::pastryBagOpen() {
    co_await seconds(1);
    turn(PastryBodyRotate, rotateToOpen, kMoveTime);
    // The wait above took 1 s, so 0.6 s is left of the 1.6 s. The turn ends at 1.5 s and the bowl
    // appears just after it, so kSecondsToOpen has to stay above 1.5.
    co_await seconds(kSecondsToOpen - 1);
    mixtureBowl->set_local_scale(kMixtureBowlScale).set_local_position(kMixtureBowlPlace).show();
}

Routine Bread_Pastry_Empty::pastryBagClose() {
    co_await seconds(0.5f);
    turn(PastryBodyRotate, rotateToClose, kMoveTime);
}

Routine Bread_Pastry_Empty::MoveOutE() {
    glide(object(), moveAwayPos, kMoveTime);
    co_await seconds(0.51f);
    object().hide();
}

void Donut_Mixture_Bowl::let_go() {
    DonutBowl::let_go();
    donut_sounds().PlayToolEndSound();
}

Routine Donut_Mixture_Bowl::CollidedE() {
    co_await seconds(0.6f);
    glide(object(), AnimPos, kMoveTime);
    co_await seconds(kMoveTime);
    turn(object(), rotateTo, kMoveTime);
    co_await seconds(kMoveTime);
    donut_sounds().PlayMixtureTransferSound();
    mixtureParticles->show();
    mixtureScale->play_forward();
    co_await seconds(2.5f);
    // Stopping the emission, and not hiding the object, lets the particles already out finish
    // during the next second.
    mixtureParticles->require<ParticleSystem>().emission = false;
    donut_sounds().StopMixtureTransferSound();
    co_await seconds(1);
    _pastry_Empty->pastryClose();
    co_await ToolEndedE();
}

Routine Donut_Mixture_Bowl::ToolEndedE() {
    co_await seconds(0.1f);
    turn(object(), Vec3(0), kMoveTime);
    co_await seconds(kMoveTime);
    glide(object(), moveInPos, kMoveTime);
    // The bag's closing turn runs from 0.5 to 1 s after pastryClose, and this comes at about 0.6
    // s, so the bag slides away while still closing.
    _pastry_Empty->Pastry_moveOut();
    co_await seconds(kMoveTime);
    methodGO->show();
    co_await seconds(0.5f);
    donut_sounds().PlayDoneEffectSound();
    co_await seconds(0.5f);
    methodGO->send(methodToCall);
    co_await seconds(1);
    object().hide();
}
