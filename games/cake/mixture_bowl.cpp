/*
 * Carries an ingredient to the mixing bowl and then pours it while held. CanIntract gives it its
 * turn, the finger drags it, and touching the bowl ends the dragging for good and makes it ready
 * to pour.
 */
#include "games/cake/mixture_bowl.h"

#include "engine/engine.h"

void Cake_MixtureBowl::CanIntract() {
    glide(object(), moveInPos, kMoveTime);
    canTransferMixture = true;
}

void Cake_MixtureBowl::on_press() {
    HoldToPour::on_press();
    // A finger that came down before its turn has no grip, and would throw it at the camera.
    gripped_ = is_draggable();
    if (gripped_) drag_.grab(object());
}

void Cake_MixtureBowl::on_drag() {
    if (gripped_ && is_draggable()) drag_.carry_above(object(), returningPos.y);
}

void Cake_MixtureBowl::on_release() {
    HoldToPour::on_release();
    // Let go short of the bowl, it goes back; after the collision it stays where it is.
    if (is_draggable()) glide(object(), returningPos, kMoveTime);
}

void Cake_MixtureBowl::on_trigger_enter(Object& other) {
    if (other.tag != otherColliderTag || isCollided) return;
    isCollided = true;
    Collided();
}

void Cake_MixtureBowl::Collided() {
    get_ready();
    // The press that carried it here no longer counts as holding, so the pour waits for a new one.
    isMouseDown = false;
}

Routine Cake_MixtureBowl::ParticleEmitE() {
    co_await seconds(0.5f);
    particle->show();
    co_await seconds(0.5f);
    co_await pour_while_held();
}

Routine Cake_MixtureBowl::ToolEndedE() {
    co_await stop_pouring();
    glide(object(), returningPos, kMoveTime);
    co_await seconds(kMoveTime);
    co_await leave();
}
