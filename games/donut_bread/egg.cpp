/*
 * A press on the armed egg plays the crack, moves the egg under bowlEggParent and, once the shell
 * is leaving, reports to the next step.
 */
#include "games/donut_bread/egg.h"

void BAKERY_Cake_Egg::CanIntract() {
    canIntract = true;
    glide(object(), initialPos, 0.5f);
}

void BAKERY_Cake_Egg::on_press() {
    // Reading the flag also clears it, so a second tap starts nothing.
    if (!std::exchange(canIntract, false)) return;
    start(ToolEndedE());
    soundGO->send(soundOnMethod);
}

Routine BAKERY_Cake_Egg::ToolEndedE() {
    _animation->play();
    co_await seconds(1.13f);
    object().set_parent(bowlEggParent);
    co_await seconds(0.7f);
    glide(eggShell, moveAwayPos, 1);
    methodGO->show();
    co_await seconds(0.5f);
    methodGO->send(methodToCall);
    // No banner need follow the egg.
    _managerDonut->offer(ItemTextMethod);
    co_await seconds(1);
    eggShell->hide();
}
