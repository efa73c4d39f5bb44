/*
 * Runs the melting steps of the candy game as timed routines, in which the wait after a tween
 * decides when the next step begins. The bowl tips its pieces into a pot on one tap, the box pours
 * while it is held, and both then hand on. candymaker::StoveBtn melts a pot on one press and
 * reports on the next. PotParent and FirstMeltedItems arm a StoveBtn of the global scope, which is
 * a different type.
 */
#include "games/candy/melting.h"

#include "games/candy/candy_sound.h"
#include "games/common/moves.h"

Routine PotParent::MeltingE() {
    co_await seconds(0.1f);
    resize(meltedItem, Vec3(1), 4);
    candy_sound().PlayMeltingSound();
    co_await seconds(2);
    resize(itemToMelt, {1, 0, 1}, 4);
    co_await seconds(2);
    candy_sound().StopMeltingSound();
    stoveBtn->CanIntract();
    co_await seconds(1);
    itemToMelt->hide();
}

Routine PotParent::MoveAwayE() {
    co_await seconds(0.1f);
    glide(object(), moveAwayPos, 0.5f, Ease::InOutBack);
    candy_sound().PlayDoneEffectSound();
    co_await seconds(0.6f);
    object().hide();
}

void FirstMeltedItems::CanIntract() {
    canIntract = true;
    glide(object(), initialPos, 0.5f);
}

void FirstMeltedItems::on_press() {
    if (std::exchange(canIntract, false)) start(TransferE());
}

Routine FirstMeltedItems::TransferE() {
    turn(object(), rotateValue, 0.5f);
    co_await seconds(0.2f);
    candy_sound().PlayBowlItemTransferSound();
    glide_and_turn(item, kPiecesOverRim, {0, 0, -90}, 0.5f);
    co_await seconds(0.5f);
    // The move above has a step to go, which it would take in the pot's coordinates.
    stop_tweens(item);
    item->set_parent(potParent);
    glide_and_turn(item, Vec3(0), Vec3(0), 0.5f);
    co_await seconds(0.5f);
    turn(object(), Vec3(0), 0.5f);
    co_await seconds(0.5f);
    glide(object(), moveAwayPos, 0.5f);
    candy_sound().PlayDoneEffectSound();
    // The pot must have its item before the switch is armed, because MeltingE flattens and hides
    // whatever itemToMelt refers to.
    _potParent->itemToMelt = item;
    _stoveBtn->CanIntract();
}

void CandyBox::on_start() {
    soundGO = candy_sound().object();
    // HoldToPour sends this when the finger lifts or the bar is full. The sound is started
    // directly in ParticleEmitE, so soundOnMethod is not needed.
    soundOffMethod = "StopCandyMeltPieceBoxSound";
    CanIntract();
}

void CandyBox::on_press() {
    // Its sound begins with the stream.
    if (canIntract) tip();
}

Routine CandyBox::ParticleEmitE() {
    co_await seconds(kMoveTime);
    // After a mere tap nothing would stop the sound.
    if (!isMouseDown) co_return;
    candy_sound().PlayCandyMeltPieceBoxSound();
    particle->show();
    co_await pour_while_held();
}

Routine CandyBox::ToolEndedE() {
    co_await stop_pouring();
    co_await leave();
}

void CandyBox::hand_on() {
    methodGO->send(methodToCall);
    candy_sound().PlayDoneEffectSound();
}

void candymaker::StoveBtn::ResetBool() {
    isFirstDown = true;
    isSecondDown = false;
}

void candymaker::StoveBtn::CanIntract() {
    canIntract = true;
    hintGO->show();
}

void candymaker::StoveBtn::on_press() {
    if (!canIntract) return;
    // A press uses up its flag as well as canIntract. After an off press both flags are false, so
    // ResetBool must run before the switch can go on again.
    if (isFirstDown) {
        canIntract = isFirstDown = false;
        isSecondDown = true;
        hintGO->hide();
        particleGO->show();
        (isFirstTime ? _firstPotParent : _secondPotParent)->StartMelting();
        show_knob(texButtonOn);
    } else if (isSecondDown) {
        isSecondDown = canIntract = false;
        hintGO->hide();
        particleGO->hide();
        // The first off press clears isFirstTime, so the next on press melts _secondPotParent and
        // the off press after it sends the second message.
        manager->send(std::exchange(isFirstTime, false) ? "FirstMeltItemTransferedE" : "SecondMeltItemTransferedE");
        show_knob(texButtonOff);
    }
}

void candymaker::StoveBtn::show_knob(const TexturePtr& look) {
    if (!mat) throw_empty_reference();
    mat->set_texture("_MainTex", look);
}
