/*
 * Takes the pliers through one stem after another. DragToDrop carries them and calls drop_on at a
 * stem. While isCollided stays set they cannot be carried, so a press closes the jaws and the next
 * drag pulls the stem out. RemoveStemE then clears the flags for another trip, or sends the pliers
 * away once enough stems have been met.
 */
#include "games/candy/stem_remover.h"

#include "games/candy/candy_sound.h"
#include "games/common/moves.h"

void HC_StemRemover::CanIntract() {
    glide(object(), returningPos, 0.5f);
    canIntract = true;
}

void HC_StemRemover::on_press() {
    DragToDrop::on_press();
    if (isCollided && !std::exchange(isStemPicked, true)) start(StemPickingAnimE());
}

void HC_StemRemover::on_drag() {
    DragToDrop::on_drag();
    if (std::exchange(canStemDetached, false)) start(RemoveStemE());
}

void HC_StemRemover::pick_up() {
    DragToDrop::pick_up();
    candy_sound().PlayToolBeginSound();
}

void HC_StemRemover::drop_on(Object& stem) {
    // A stem that has been met must not trigger the pliers a second time.
    stem.require<BoxCollider>().disable();
    otherGO = stem;
    ++collideCount;
    // A glide home would go on in the stem's coordinates.
    stop_tweens(object());
    object().set_parent(stem);
    start(CollidedE());
}

// Shutting turns the left joint from 48 to 54.52 degrees and the right one from 83 to 80.2.
void HC_StemRemover::move_jaws(Vec2 angles, Ease ease) {
    turn(jointLeft, kUp * angles.x, 0.5f, ease);
    turn(jointRight, kUp * angles.y, 0.5f, ease);
}

Routine HC_StemRemover::CollidedE() {
    co_await seconds(0.1f);
    glide(object(), collideLocalPos, 0.5f);
    co_await seconds(0.5f);
    turn(object(), collideLocalRot, 0.5f);
    co_await seconds(0.5f);
    // RemoveStemE gives its positions in the coordinates of this parent, not of the stem.
    object().set_parent(myParent);
}

Routine HC_StemRemover::StemPickingAnimE() {
    move_jaws(kJawsShut, Ease::Linear);
    co_await seconds(0.5f);
    // Set only when the half-second turn of the jaws is over, so a drag made while they close
    // pulls nothing.
    canStemDetached = true;
}

Routine HC_StemRemover::RemoveStemE() {
    for (int swing = 0; swing < 4; ++swing) {
        // The x angle goes 0, -20, 0, -20, which at the default 0.2 s a swing takes 0.8 s.
        turn(object(), kLevel + Vec3(swing % 2 * -20, 0, 0), startAnimTime);
        co_await seconds(startAnimTime);
    }
    otherGO->set_parent(stemParent);
    otherGO->set_local_position(Vec3(0));
    glide_and_turn(object(), kStemHeldUp, {14, 90, 0}, 1, Ease::OutBack);
    candy_sound().PlayStemRemoverSound();
    co_await seconds(1);

    glide_and_turn(object(), returningPos, kLevel, 0.5f, Ease::OutBack);
    move_jaws(kJawsOpen, Ease::OutBack);
    co_await seconds(0.5f);

    otherGO->destroy();
    // Clearing isCollided makes the pliers free to be carried again, so it waits until they are
    // home and the stem is gone.
    isCollided = isStemPicked = canStemDetached = false;
    boxCollider->enable();
    candy_sound().PlayDoneEffectSound();
    // With a total of 3, the pliers leave after the third stem. The count went up in drop_on, so
    // it already includes this one.
    if (collideCount >= totalCollideCount) co_await leave();
}

Routine HC_StemRemover::leave() {
    // isCollided is already clear, so this alone keeps a finger from picking up the departing
    // tool.
    canIntract = false;
    boxCollider->disable();
    glide_and_turn(object(), moveAwayPos, moveAwayRot, 0.5f);
    co_await seconds(0.5f);
    _manager->send(managerMethodToCall);
    candy_sound().PlayDoneEffectSound();
    co_await seconds(1);
    object().hide();
}
