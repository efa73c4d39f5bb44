/*
 * Leads the patty scene from the choice of meat to the served plate, through routines that the
 * scene's pieces start by name. Beef and chicken pass the mincer, the patty bowl and the stove;
 * steak goes from its plate to the stove. Stations are swapped between darken and reveal_station,
 * so that the change isn't seen. Both ways meet in serve, and NexButton then leaves for the main
 * scene.
 */
#include "games/burger/patty_manager.h"

#include "engine/animation/animator.h"
#include "games/burger/stove.h"
#include "games/common/moves.h"
#include "shell/my_constants.h"

namespace {

using Manager = Burger_PattyManager;

constexpr float kDyingCoal = 0.3f;

void set_alpha(Material& look, float alpha) { look.set_color("_Color", {1, 1, 1, alpha}); }
Animator& animator_of(const Slider& slider) { return slider.object().require<Animator>(); }

}  // namespace

void Manager::messages(Messages& m) {
    m.add("BeefBurger", &Manager::BeefBurger);
    m.add("ChickenBurger", &Manager::ChickenBurger);
    m.add("SteakBurger", &Manager::SteakBurger);
    m.add("MeatMincedE", &Manager::MeatMincedE);
    m.add("SmallPattyTransferedE", &Manager::SmallPattyTransferedE);
    m.add("PattyFriedE", &Manager::PattyFriedE);
    m.add("SteakPattyTransferE", &Manager::SteakPattyTransferE);
    m.add("SteakFriedE", &Manager::SteakFriedE);
}

void Manager::on_start() {
    SubSceneManager::on_start();
    // These looks start fully transparent; the slider handlers below set their alpha later.
    for (const MaterialPtr& look : {matFried, matCoalBurning, matSteakFryig}) set_alpha(*look, 0);
}

// The first choice wins: a second tap, while the choices are still on screen, is ignored. The type
// is stored plus one, so 0 becomes 1, the numbering that BurgerMakingMANAGER::PattyMade reads.
void Manager::select(PattyType type) {
    if (std::exchange(pattySelected, true)) return;
    MyConstants::PATTY_NUMBER = static_cast<int>(type) + 1;
    _pattyType = type;
    start(type == PattyType::Steak ? SteakSelectedE() : BurgerSelectedE());
}

Routine Manager::clear_choices() {
    _tweenPosPattySelection->enable();
    co_await seconds(1);
    _tweenPosPattySelection->object().hide();
}

Routine Manager::BurgerSelectedE() {
    star();
    co_await clear_choices();
    set_all_active({mincer, plate}, true);
}

Routine Manager::MeatMincedE() {
    star();
    exit->StopIEnum();
    co_await seconds(1);
    debug_log("MeatMincedE");
    co_await darken();
    set_all_active({mincedBowl, mincer}, false);
    set_all_active({fryigPan, pattyBowl}, true);
    co_await seconds(0.5f);
    co_await reveal_station();
}

Routine Manager::SmallPattyTransferedE() {
    star();
    exit->StopIEnum();
    co_await seconds(1);
    debug_log("Patty Transfered");
    co_await seconds(1);
    co_await darken();
    set_all_active({pattyBowl, fryigPan}, false);
    cut_to(fryingCamPos);
    co_await seconds(0.3f);
    _stoveBtn->CanIntract();
    stoveFryingPan->show();
    co_await reveal_station();
}

Routine Manager::PattyFriedE() {
    co_await seconds(1);
    _burgerPatty->CanNotIntract();
    debug_log("PattyMade");
    co_await serve(stoveFryingPan, finalPlatePatty);
}

Routine Manager::SteakSelectedE() {
    co_await clear_choices();
    set_all_active({steakPan, steakPlate, steakRaw}, true);
}

Routine Manager::SteakPattyTransferE() {
    exit->StopIEnum();
    co_await seconds(0.1f);
    debug_log("SteakPatty Transfer");
    co_await darken();
    steakPlate->hide();
    steakPan->set_local_position(steakFryingPanPos->local_position());
    cut_to(fryingCamPos);
    co_await seconds(0.3f);
    _stoveBtn->CanIntract();
    co_await reveal_station();
}

Routine Manager::SteakFriedE() { return serve(steakPan, finalSteakPlate); }

// The pointers come by value, since the routine outlives the call and still needs them after its
// waits. The pan is exchanged for the served plate in the dark, and GamePlayEnd runs only when the
// view is back.
Routine Manager::serve(Ref<Object> pan, Ref<Object> served) {
    star();
    exit->StopIEnum();
    co_await seconds(1);
    co_await darken();
    pan->hide();
    served->show();
    cut_to(finalPattyCamPos);
    co_await seconds(0.3f);
    co_await reveal_station();
    GamePlayEnd();
}

void Manager::ZoomFryingCam() { glide_to_station(cameraGO, zoomFryingCamPos, 0.4f); }
// Starting the animator is enough: it drives the slider, whose value the handler below turns into
// the look's alpha.
void Manager::StartFrying() { animator_of(sliderForFry).enable(); }
void Manager::StartSteakFrying() { animator_of(sliderForSteak).enable(); }
void Manager::StartCoalBurning() { animator_of(sliderCoal).enable(); }

void Manager::StopCoalBurning() {
    // The animator stops first, or it could write over the value set next; 0.3 leaves the burning
    // look faintly visible.
    animator_of(sliderCoal).disable();
    sliderCoal->set_value(kDyingCoal);
}

void Manager::SliderValueChange() { set_alpha(*matFried, sliderForFry->value()); }
void Manager::SteakSliderValueChange() { set_alpha(*matSteakFryig, sliderForSteak->value()); }
void Manager::CoalSliderValueChange() { set_alpha(*matCoalBurning, sliderCoal->value()); }

void Manager::GamePlayEnd() {
    debug_log("GameplayEnd");
    start(GameplayEndE());
}

void Manager::NexButton() {
    exit->StopIEnum();
    // The main scene's manager answers to this exact string and brings its own scene back to the
    // front.
    leave(Burger::kPattyScene, "PattyMade");
}
