/*
 * Takes the sauce from the opened blender to the dough. The lid, the switch and the jar never call
 * one another: each sends its result to the manager by name, and the manager arms the next one.
 * The lid must be armed first, then the switch, then the jar, as each routine starts from where
 * the last one left the models.
 */
#include "games/pizza/blender_jar.h"

#include "games/common/moves.h"
#include "games/pizza/lid_moves.h"

namespace {

constexpr Vec3 kLidLifted{0.134f, 0.13f, 0};
constexpr float kShortestRun = 5;
constexpr Vec3 kJarOverPan{7.83f, -2.58f, -11.94f};
constexpr Vec3 kSauceAtSpout{-0.6f, 0.93f, 0.234f};
constexpr Vec3 kSauceAtRest{-0.174f, 0.202f, 0.234f};
constexpr float kOutOfViewX = 17;

}  // namespace

void MixerCap::CanIntract() {
    isFirstTimeClick = true;
    hint->show();
}

// The first step of a drag takes the flag back, so the later steps neither restart the lid's moves
// nor send the message again.
void MixerCap::on_drag() {
    if (!std::exchange(isFirstTimeClick, false)) return;
    move_lid(object(), kLidLifted, kAside);
    hint->hide();
    _manager->object().send("TransferMixtureE");
}

void MixerCap::MoveBackCap() { move_lid(object(), kLidLifted, kOn); }

Routine MixerCap::PutBackCapE() {
    sauce->show();
    move_lid(object(), kLidLifted, kAside);
    co_return;
}

void MixerCap::DisableCapAndBottom() {
    bottom->hide();
    cap->hide();
}

void MixerBtn::CanInteract() {
    hintGO->show();
    canIgniteOn = true;
}

void MixerBtn::on_press() {
    debug_log("Ignition");
    const Press press = take_press();
    if (press == Press::Ignored) return;
    hintGO->hide();
    _tweenRot->set_enabled(press == Press::On);
    if (press == Press::On) {
        soundController().PlaySauceBlenderSound();
        start(MixerBlenderE());
    } else {
        soundController().StopSauceBlenderSound();
        _manager->object().send("MixerDoneE");
    }
}

// The hint returns together with the right to switch off, five seconds after the press that
// switched on.
Routine MixerBtn::MixerBlenderE() {
    co_await seconds(kShortestRun);
    canIgniteOff = true;
    hintGO->show();
}

Routine MixerParent::CollidedE() {
    co_await seconds(0.1f);
    glide(object(), kJarOverPan, 0.5f);
    co_await seconds(0.5f);

    turn(object(), {0, 0, 62}, 1);
    glide(sauce, kSauceAtSpout, 1);
    // The sauce turns and shrinks for 4 seconds. The waits of 0.5 and 4 seconds that follow
    // outlast this, so the glide back to rest does not cut it short.
    turn(sauce, {0, 0, -40}, 4);
    resize(sauce, Vec3(0.6f), 4);
    soundController().PlayLiquidTransfer();
    co_await seconds(0.5f);
    sauceParticle->show();
    doughSauce->show();
    co_await seconds(4);

    soundController().StopLiquidTransferSound();
    glide_and_turn(sauce, kSauceAtRest, Vec3(0), 1);
    turn(object(), Vec3(0), 1);
    co_await seconds(0.5f);
    sauceParticle->hide();
    co_await seconds(0.5f);
    glide(object(), returningPos, 0.5f);
    co_await seconds(1);
    glide(object(), {kOutOfViewX, returningPos.y, returningPos.z}, 0.5f);
    co_await seconds(0.7f);
    _manager->object().send("SauceTransferedE");
}
