/*
 * Leads the loaf through its steps as a chain of routines, each begun by the step before it or by
 * a message. The usual step cuts the camera behind a fade, rearranges the props while the view is
 * covered, clears the fade and arms the next tool with CanIntract. The chain runs from pouring to
 * mixing, rising, greasing and baking, and ends back at the station where the dough rose.
 */
#include "games/donut_bread/bread_maker.h"

#include "games/donut_bread/kitchen_steps.h"
#include "shell/sound/sound_controller.h"

namespace {

constexpr int kRisingSteps = 100;

}  // namespace

void MANAGER_BreadMaker::messages(Messages& m) {
    m.add("AllIngredientsTransfered", &MANAGER_BreadMaker::AllIngredientsTransfered);
    m.add("BowlDoughMade", &MANAGER_BreadMaker::BowlDoughMade);
    m.add("OilSprayedE", &MANAGER_BreadMaker::OilSprayedE);
    m.add("StartBakingE", &MANAGER_BreadMaker::StartBakingE);
}

void MANAGER_BreadMaker::on_start() {
    // The loaf starts unbrowned; after this the baking slider supplies the value.
    set_browning(matLoafBaked, 0);
    StartGameplay();
}

// Only starts the cut and returns at once, so a caller has to wait before it moves props and then
// call clear_fade itself.
void MANAGER_BreadMaker::cut_to(Object& station) { start(CamSwitchWithFade(cameraGO, station)); }

void MANAGER_BreadMaker::StartGameplay() {
    cut_to_station(cameraGO, cam_initialTransferPos);
    flourBag->show().send("CanIntract");
}

void MANAGER_BreadMaker::AllIngredientsTransfered() {
    debug_log("All Items Transfered");
    start(ToMixerE());
}

Routine MANAGER_BreadMaker::ToMixerE() {
    cut_to(camDoughMixerPos);
    co_await seconds(0.7f);
    // Moved while the fade is still up, so the bowl is not seen to jump.
    bowlGO->set_local_position(bowlDoughMixer->local_position());
    clear_fade();
    // Armed last, so that the mixer cannot be used before the bowl is in place.
    mixerTop->send("CanIntract");
}

void MANAGER_BreadMaker::BowlDoughMade() {
    debug_log("BowlDoughMade");
    DoughRising();
}

Routine MANAGER_BreadMaker::DoughRisingE() {
    cut_to(camDoughRisePos);
    co_await seconds(0.7f);
    bowlGO->set_local_position(bowlDoughRise->local_position());
    clear_fade();
    co_await seconds(0.5f);
    glide(timerGO, Vec3(0), 0.5f);
    co_await seconds(0.5f);
    // 100 steps of 0.05 seconds take about five seconds. The dough's y scale gains 0.5 and the
    // timer's fill gains 1.0, so a different number of steps needs a different fill for each step.
    for (int i = 0; i < kRisingSteps; i++) {
        co_await seconds(0.05f);
        doughToRise->set_local_scale(doughToRise->local_scale() + kUp * 0.005f);
        imgOfTimerFill->fill_amount += 0.01f;
    }
    debug_log("DoughRisen");
    co_await seconds(1);
    glide(timerGO, {kTimerHiddenX, 0, 0}, 0.5f);
    co_await seconds(1);
    GreaseLoafPan();
}

Routine MANAGER_BreadMaker::GreaseLoafPanE() {
    // The camera is already at this station; the cut is wanted for its fade, under which the bowl
    // and timer give way to the pan.
    cut_to(camDoughRisePos);
    co_await seconds(0.5f);
    set_all_active({bowlGO, timerGO}, false);
    cut_to_station(loafPan->show(), breadInitialPos);
    oilSpray->show();
    co_await seconds(0.5f);
    clear_fade();
    co_await seconds(0.5f);
    oilSpray->send("CanIntract");
}

Routine MANAGER_BreadMaker::OilSprayedE() {
    co_await seconds(0.1f);
    Fade::_instance->FadeInFast();
    // BakingE counts on the fade begun just above: it waits 0.7 seconds, shows the bread and only
    // then clears it.
    Baking();
}

Routine MANAGER_BreadMaker::BakingE() {
    co_await seconds(0.7f);
    bread->show();
    clear_fade();
    co_await seconds(1);
    cut_to(camBakingPos);
    co_await seconds(0.7f);
    // A waiting place: StartBakingE later slides the pan on to breadBakingPos.
    cut_to_station(loafPan, breadBakingInitialPos);
    clear_fade();
    loafPan->send("CanIntract");
}

Routine MANAGER_BreadMaker::StartBakingE() {
    glide_to_station(loafPan, breadBakingPos, 0.5f);
    _animSliderBaking->enable();
    SoundController::_instance->PlayBakingSound();
    // This wait alone sets the length of the bake; the slider colours the loaf but does not decide
    // when the step ends.
    co_await seconds(6);
    SoundController::_instance->StopBakingSound();
    BakingDone();
}

void MANAGER_BreadMaker::LoafBakeSliderValueChange() { set_browning(matLoafBaked, sliderLoafBake->value()); }

Routine MANAGER_BreadMaker::BakingDoneE() {
    cut_to(camDoughRisePos);
    co_await seconds(0.7f);
    // The pan returns to its greasing place under the fade, in front of the camera that has just
    // been cut back there.
    cut_to_station(loafPan, breadInitialPos);
    clear_fade();
    GameplayEnd();
}

Routine MANAGER_BreadMaker::GameplayEndE() {
    co_await seconds(1);
    debug_log("GameplayEnd");
}
