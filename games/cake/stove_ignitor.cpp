/*
 * Drives the knob through its two presses. The first lights the flame and brings the pan, the
 * spoon and the chocolate; the second puts the flame out and starts the pour.
 */
#include "games/cake/stove_ignitor.h"

void Cake_StoveIgnitor::on_start() {
    if (hintAtStart) start(stoveHintAnimE());
}

Routine Cake_StoveIgnitor::stoveHintAnimE() {
    co_await seconds(2);
    // Asked after the wait, as the knob may have been pressed in those two seconds.
    if (canIgniteOn) stoveHint->show();
}

void Cake_StoveIgnitor::on_press() {
    debug_log("Ignition");
    stoveHint->hide();
    Press press = take_press();
    if (press == Press::On) {
        fireFlameGO->show();
        start(FryingPanAnimE());
        soundController().PlayStoveOnSound();
    } else if (press == Press::Off) {
        fireFlameGO->hide();
        _cakeFryingPan->ChocolateToBowl();
        soundController().StopStoveOnSound();
    }
}

Routine Cake_StoveIgnitor::FryingPanAnimE() {
    co_await seconds(1.5f);
    glide(fryingPanGO->show(), kPanOnStove, 0.6f, Ease::OutBack);
    co_await seconds(0.4f);
    fireFlameGO->hide();
    spoonRefrence->show();
    co_await seconds(0.1f);
    glide(spoonRefrence, Vec3(0), 0.5f, Ease::OutSine);
    co_await seconds(0.5f);
    // Comes 2.5 seconds after the press, when the pan, which lands at 2.1, is already in place.
    chocolateCube->set_parent(woodenSpoon);
    chocolateCube->set_local_position(Vec3(0));
}
