/*
 * Runs the frying from the first press of the knob to the last. CanIntract arms the on press,
 * which starts one of two timed routines, chosen by the meat; the routine works the camera, steam
 * and manager in turn and ends by arming the off press. That press stops the sound and starts the
 * manager's next step. Nudging the patty and dragging the steak are handled separately.
 */
#include "games/burger/stove.h"

#include "engine/physics/collider.h"

namespace {

constexpr float kSteakCarryingHeight = -0.285f;
constexpr float kDeadZone = 0.001f;  // beside each of the pan's axes

}  // namespace

Routine Burger_StoveBtn::CanIntractE() {
    co_await seconds(0.5f);
    hintGO->show();
    canIgniteOn = true;
}

void Burger_StoveBtn::on_press() {
    debug_log("Ignition");
    const Press press = take_press();
    if (press == Press::Off) switch_off();
    if (press != Press::On) return;
    start(is_steak() ? FryingSteakE() : FryingPanAnimE());
    Burger::sounds().PlayStoveOnSound();
    hintGO->hide();
}

void Burger_StoveBtn::switch_off() {
    Burger::sounds().StopStoveOnSound();
    hintGO2->hide();
    if (is_steak()) {
        _manager->StopCoalBurning();
        _manager->start("SteakFriedE");
    } else {
        _manager->object().send("PattyFriedE");
    }
    potSteamParticle->hide();
}

void Burger_StoveBtn::await_off_press() {
    hintGO2->show();
    canIgniteOff = true;
}

// The off press becomes possible 15 s after the on press; FryingSteakE takes 12 s.
Routine Burger_StoveBtn::FryingPanAnimE() {
    _manager->ZoomFryingCam();
    co_await seconds(1);
    _manager->_burgerPatty->CanIntract();
    co_await seconds(3);
    potSteamParticle->show();
    co_await seconds(1);
    _manager->StartFrying();
    co_await seconds(10);
    await_off_press();
    _manager->_burgerPatty->borders->hide();
}

Routine Burger_StoveBtn::FryingSteakE() {
    _manager->ZoomFryingCam();
    co_await seconds(2);
    _manager->StartCoalBurning();
    co_await seconds(2);
    potSteamParticle->show();
    co_await seconds(1);
    _manager->StartSteakFrying();
    co_await seconds(7);
    await_off_press();
}

void Burger_Patty::on_press() {
    if (!canIntract) return;
    _force.x = random_float(0.4f, 0.7f);
    _force.z = random_float(0.4f, 0.7f);
    const Vec3 at = object().local_position();
    if ((at.x > -kDeadZone && at.x < 0) || (at.z > 0 && at.z < kDeadZone)) return;
    // Each speed opposes the patty's offset: at x 0.1 and z -0.2 it moves at -0.4 to -0.7 in x and
    // 0.4 to 0.7 in z. The vertical speed is kept.
    rb->velocity = {at.x >= 0 ? -_force.x : _force.x, rb->velocity.y, at.z > 0 ? -_force.z : _force.z};
    debug_log("Patty nudged");
}

void Burger_SteakPeice::pick_up() {
    hintGO->hide();
    CarriedPiece::pick_up();
}

void Burger_SteakPeice::follow() {
    finger.carry(object());
    object().set_position({object().position().x, kSteakCarryingHeight, object().position().z});
    const Vec3 at = object().local_position();
    // The world height is set first, then raised if it would lie below the resting height in the
    // parent's space.
    object().set_local_position({at.x, std::max(at.y, returningPos.y), at.z});
}

void Burger_SteakPeice::let_go() {
    hintGO->show();
    CarriedPiece::let_go();
}

void Burger_SteakPeice::drop_on(Object& pan) {
    hintGO->hide();
    object().require<BoxCollider>().disable();
    // Comes before the glide in CollidedE, whose target of zero is meant relative to the pan.
    Burger::hand_over(object(), pan);
    start(CollidedE());
}

Routine Burger_SteakPeice::CollidedE() {
    co_await seconds(0.1f);
    glide(object(), Vec3(0), 0.7f);
    co_await seconds(1.4f);
    _manager->start("SteakPattyTransferE");
}
