/*
 * Runs a tool that pours while it is held. A press tips it and starts the subclass's
 * ParticleEmitE, which ends in the pouring loop; a release clears isMouseDown, and the loop stops
 * at its next step. fillAmount outlives the press, so the next one goes on from there. A full bar
 * disarms the tool and starts ToolEndedE.
 */
#include "games/common/hold_to_pour.h"

#include "engine/engine.h"
#include "games/common/moves.h"

namespace {

constexpr Vec3 kBarOffScreen{0, 300, 0};

}  // namespace

void HoldToPour::get_ready() {
    canIntract = true;
    glide(object(), initialPos, kMoveTime);
    glide(barGO, Vec3(0), kMoveTime);
    fill->fill_amount = 0;
}

void HoldToPour::tip() {
    // The loop in pour_while_held runs only while this is set, so it comes before the routine
    // starts.
    isMouseDown = true;
    turn(object(), rotateValue, kMoveTime);
    start(ParticleEmitE());
}

void HoldToPour::on_press() {
    if (!canIntract) return;
    tip();
    soundGO->send(soundOnMethod);
}

void HoldToPour::on_release() {
    // After the bar has filled, lifting the finger does nothing: the pour has already stopped the
    // sound, and ToolEndedE stands the tool upright.
    if (!canIntract) return;
    isMouseDown = false;
    turn(object(), Vec3(0), kMoveTime);
    soundGO->send(soundOffMethod);
}

Routine HoldToPour::pour_while_held() {
    while (isMouseDown) {
        if (fillAmount < 1) {
            // With an addAmount of 0.25, four steps bring this to 1 and the fifth ends the pour.
            // Other amounts may take it slightly past 1.
            fillAmount += addAmount;
            show_progress();
        } else {
            isMouseDown = canIntract = false;
            start(ToolEndedE());
            soundGO->send(soundOffMethod);
        }
        co_await next_step();
    }
    particle->hide();
}

void HoldToPour::show_progress() {
    fill->fill_amount = fillAmount;
    bowlItemToScale->set_local_scale(fillAmount);
}

Routine HoldToPour::stop_pouring() {
    glide(barGO, kBarOffScreen, kMoveTime);
    co_await seconds(0.1f);
    isMouseDown = false;
    particle->hide();
    turn(object(), Vec3(0), kMoveTime);
    co_await seconds(kMoveTime);
}

Routine HoldToPour::leave(float time) {
    // The callback holds `this`, so the component must live until the slide is over. hand_on is
    // virtual, and a subclass's version is the one that runs.
    return leave_for(object(), moveAwayPos, methodGO, time, [this] { hand_on(); });
}

void HoldToPour::hand_on() {
    soundGO->send(soundDoneMethod);
    methodGO->send(methodToCall);
}
