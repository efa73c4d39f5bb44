/*
 * Runs the frying as two overlapping routines, one on the knob and one on the pan. GetControl
 * moves the camera and then unlocks the knob; the On press brings in the pan and tells it to start
 * baking, and the Off press tells the manager that the cake is baked. The pan reads the knob's
 * is_lit_ to decide whether the player still needs a hint.
 */
#include "games/cupcake_pancake/pancake_stove.h"

#include "games/common/moves.h"

void PanCake_StoveIgnitor::on_press() {
    if (!canControl) return;
    debug_log("Ignition");
    // An ignored press leaves the flame and is_lit_ alone, but the hint is hidden for it as well.
    Press press = take_press();
    if (press != Press::Ignored) {
        is_lit_ = press == Press::On;
        fireFlameGO->set_active(is_lit_);
    }
    if (press == Press::On) {
        start(FryingPanAnimE());
        soundController().PlayStoveOnSound();
    } else if (press == Press::Off) {
        soundController().StopStoveOnSound();
        manager->send("CakeBaked");
    }
    stoveHint->hide();
}

Routine PanCake_StoveIgnitor::FryingPanAnimE() {
    co_await seconds(1.5f);
    glide(panCakePanGO->show(), panPosOnStove->local_position(), 1);
    co_await seconds(0.9f);
    fireFlameGO->hide();
    panCakePanGO->send("StartBaking");
    co_await seconds(5);
    // Reached 7.4 seconds after ignition: 1.5 + 0.9 + 5.
    canIgniteOff = true;
}

void PanCakeFryingPan::messages(Messages& m) {
    m.add("GetControl", &PanCakeFryingPan::GetControl);
    m.add("StartBaking", &PanCakeFryingPan::StartBaking);
    m.add("moveToTopping", &PanCakeFryingPan::moveToTopping);
}

Routine PanCakeFryingPan::ForStovePosE() {
    co_await seconds(0.3f);
    glide_to_station(cameraGO, stovePos, 0.6f, Ease::InOutCirc);
    co_await seconds(0.6f);
    // The knob ignores presses until the camera has arrived, 0.9 seconds after GetControl.
    _panCakeStoveIgnitor->canControl = true;
    _panCakeStoveIgnitor->stoveHint->show();
}

Routine PanCakeFryingPan::StartBakingE() {
    co_await seconds(1);
    panCake->show();
    co_await seconds(6);
    // This comes seven seconds after StartBaking, two seconds after canIgniteOff is set, so a
    // player who has already turned the knob off gets no hint.
    if (_panCakeStoveIgnitor->is_lit()) _panCakeStoveIgnitor->stoveHint->show();
}

Routine PanCakeFryingPan::moveToToppingE() {
    co_await seconds(1);
    glide_to_station(object(), toppingPos, 0.6f, Ease::InOutCirc);
}
