/*
 * Plays the pours that follow a drop on the target. Each one glides over the bowl, tips, waits and
 * turns upright again. The water jug then reports to the manager and hides, while the others call
 * `settle`, which takes them home and counts them in their group.
 */
#include "games/pizza/ingredients.h"

Routine WaterJug::CollidedE() {
    co_await seconds(0.1f);
    glide(object(), kOverBowl, 0.5f);
    co_await seconds(0.5f);

    turn(object(), {0, 0, 43.28f}, 0.5f);
    resize(liquidDropping, Vec3(kFullStream), 1);
    soundController().PlayLiquidTransfer();
    _anim->enable();
    _animations->enable();
    bowlWater->show();
    co_await seconds(4);

    soundController().StopLiquidTransferSound();
    turn(object(), Vec3(0), 1);
    resize(liquidDropping, Vec3(0), 0.5f);
    _anim->set_trigger("Transfered");
    _animations->disable();
    co_await seconds(1);

    glide(object(), returningPos, 1);
    // Sent as the jug sets off; the manager waits 1.2 seconds, longer than the one-second glide
    // home, before it moves the camera.
    _manager->object().send("SaltSugarOilIntoBowlE");
    co_await seconds(1);
    _anim->disable();
    co_await seconds(3);
    object().hide();
}

void CappedBottle::pick_up() {
    GroupedIngredient::pick_up();
    glide(cap, kUp * 0.1f, 0.3f);
    start(CapDisableE());
}

Routine CappedBottle::CapDisableE() {
    co_await seconds(0.3f);
    // After a quick release `close_up` has already put the cap back, and it must stay visible.
    if (isMouseDown) cap->hide();
}

void CappedBottle::close_up() { glide(cap->show(), kUp * capYPos, 0.3f); }

Routine CappedBottle::CollidedE() {
    co_await seconds(0.1f);
    glide(object(), over_bowl_, 0.5f);
    co_await seconds(0.5f);
    turn(object(), {0, 0, kTilt}, 0.5f);
    flow(true);
    co_await seconds(4);
    flow(false);
    turn(object(), Vec3(0), 1);
    co_await seconds(0.5f);
    settle(0.6f);
}

void OliveOil::flow(bool pouring) {
    resize(liquidDropping, Vec3(pouring ? kFullStream : 0), pouring ? 1 : 0.5f);
    _animations->set_enabled(pouring);
    pouring ? soundController().PlayLiquidTransfer() : soundController().StopLiquidTransferSound();
}

Routine SaltBottle::CollidedE() {
    co_await seconds(0.1f);
    glide(object(), collidePos, 0.5f);
    co_await seconds(0.5f);
    particle->show();
    turn(object(), collideRot, 0.5f);
    co_await seconds(0.5f);
    _tweenPosSaltShake->enable();
    co_await seconds(animTime);
    _tweenPosSaltShake->disable();
    // The shake can stop anywhere in its swing, so the body is put back in the middle.
    _tweenPosSaltShake->object().set_local_position(Vec3(0));
    particle->hide();
    turn(object(), Vec3(0), 1);
    co_await seconds(0.5f);
    settle(0.6f);
}
