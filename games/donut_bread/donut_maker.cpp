/*
 * Starts the game and leads the mixing, from the butter to the panel where a way of cooking is
 * chosen. A tool sends a message when its work is done, and the handler bound to that name moves
 * the camera, places the next props and arms the next tool, most often with "CanIntract". Changes
 * of station share one pattern: cut_to starts a fade, the routine waits, props jump to their new
 * places, and clear_fade shows the result. That order matters, since a prop moved before the wait
 * or after the clearing would be seen to jump.
 */
#include "games/donut_bread/donut_maker.h"

#include "games/donut_bread/kitchen_steps.h"
#include "shell/sound/sound_controller.h"

// Tools reach the manager by these strings alone, for instance "pastryForDonutMethod" from the
// donut machine. The compiler cannot check them against the senders, so a method renamed here must
// keep its string or have its senders changed too.
void MANAGER_DonutMaker::messages(Messages& m) {
    m.add("ButterTransferd", &MANAGER_DonutMaker::ButterTransferd);
    m.add("InitialIngredientsTransfered", &MANAGER_DonutMaker::InitialIngredientsTransfered);
    m.add("ButterEggBlended", &MANAGER_DonutMaker::ButterEggBlended);
    m.add("AllIngredientsTransfered", &MANAGER_DonutMaker::AllIngredientsTransfered);
    m.add("DonutMixtureBlended", &MANAGER_DonutMaker::DonutMixtureBlended);
    m.add("MixtureTransferDone", &MANAGER_DonutMaker::MixtureTransferDone);
    m.add("AddFlourMethod", &MANAGER_DonutMaker::AddFlourMethod);
    m.add("AddSugarMethod", &MANAGER_DonutMaker::AddSugarMethod);
    m.add("AddBakingPowderMethod", &MANAGER_DonutMaker::AddBakingPowderMethod);
    m.add("AddMilkMethod", &MANAGER_DonutMaker::AddMilkMethod);
    m.add("AddMixtureMethod", &MANAGER_DonutMaker::AddMixtureMethod);
    m.add("OilLayerMethod", &MANAGER_DonutMaker::OilLayerMethod);
    m.add("pastryForDonutMethod", &MANAGER_DonutMaker::pastryForDonutMethod);
    m.add("DonutTransferInFryerMethod", &MANAGER_DonutMaker::DonutTransferInFryerMethod);
    m.add("DonutTransferToPlateMethod", &MANAGER_DonutMaker::DonutTransferToPlateMethod);
    m.add("AddFlavoursOnDonutMethod", &MANAGER_DonutMaker::AddFlavoursOnDonutMethod);
    m.add("AddToppingsOnDonutMethod", &MANAGER_DonutMaker::AddToppingsOnDonutMethod);
    m.add("SelectBoxForDonutMethod", &MANAGER_DonutMaker::SelectBoxForDonutMethod);
    m.add("DonutTransferToBoxMethod", &MANAGER_DonutMaker::DonutTransferToBoxMethod);
    m.add("DonutDoughMade", &MANAGER_DonutMaker::DonutDoughMade);
    m.add("OilSprayedE", &MANAGER_DonutMaker::OilSprayedE);
    m.add("MuffinDonutTrayInAnimDone", &MANAGER_DonutMaker::MuffinDonutTrayInAnimDone);
    m.add("MuffinDonutTrayOutAnimDone", &MANAGER_DonutMaker::MuffinDonutTrayOutAnimDone);
    m.add("CameraMoveInOven", &MANAGER_DonutMaker::CameraMoveInOven);
    m.add("CameraMoveOutOven", &MANAGER_DonutMaker::CameraMoveOutOven);
    m.add("StartBakingE", &MANAGER_DonutMaker::StartBakingE);
    m.add("DonutMachineBaking", &MANAGER_DonutMaker::DonutMachineBaking);
    m.add("DonutMachineBakingE", &MANAGER_DonutMaker::DonutMachineBakingE);
    m.add("cameraRotateOnDonutMachine", &MANAGER_DonutMaker::cameraRotateOnDonutMachine);
    m.add("DonutDragEnableToPlate", &MANAGER_DonutMaker::DonutDragEnableToPlate);
    m.add("BakingDoneDonutMachineE", &MANAGER_DonutMaker::BakingDoneDonutMachineE);
    m.add("Ready_ForFry", &MANAGER_DonutMaker::Ready_ForFry);
    m.add("donutBakedNow", &MANAGER_DonutMaker::donutBakedNow);
    m.add("DoneToppingButtonAppear", &MANAGER_DonutMaker::DoneToppingButtonAppear);
    m.add("SprinklesDoneAppear", &MANAGER_DonutMaker::SprinklesDoneAppear);
    m.add("DoneTextureTopping", &MANAGER_DonutMaker::DoneTextureTopping);
    m.add("BoxDoneAppear", &MANAGER_DonutMaker::BoxDoneAppear);
}

void MANAGER_DonutMaker::on_start() {
    // Puts the material back to raw, so that browning it already carries does not show at the
    // start.
    set_browning(matLoafBaked, 0);
    start(StartGameplay());
    // Either controller may be absent, so both are tested. The shell's music is stopped before the
    // donut game's begins.
    if (SoundController::_instance) SoundController::_instance->StopBgMusic();
    if (Donut::SoundController::_instance) donut_sounds().PlayBgMusic();
}

// Returns as soon as the fade routine is started, so callers do their own waiting and clear the
// fade themselves.
void MANAGER_DonutMaker::cut_to(Object& station) { start(CamSwitchWithFade(cameraGO, station)); }

void MANAGER_DonutMaker::glide_to(Object& station) { glide_to_station(cameraGO, station, 0.5f); }

Routine MANAGER_DonutMaker::StartGameplay() {
    co_await seconds(2.5f);
    glide_to(cam_initialTransferPos);
    banner("Lets add butter in the Bowl", 0.5f, 2);
}

void MANAGER_DonutMaker::ButterTransferd() {
    debug_log("ButterTransfer");
    // Clears the way for the egg step: the bowl slides in plain view, as the camera stays at the
    // same station.
    glide(bowlGO, bowlIngredientsPos->local_position(), 0.5f);
    eggGO->show().send("CanIntract");
    banner("Lets put Egg in the Bowl", 0.5f, 2);
}

void MANAGER_DonutMaker::InitialIngredientsTransfered() {
    debug_log("InitialIngredientsTransfered");
    start(ToFirstMixerE());
}

Routine MANAGER_DonutMaker::ToFirstMixerE() {
    cut_to(camDoughMixerPos);
    co_await seconds(0.7f);
    // The egg is put at a fixed local place, so the mixer scene looks the same wherever the player
    // let it go.
    eggGO->set_local_position(kEggInBowl);
    bowlGO->set_local_position(bowlDoughMixer->local_position());
    clear_fade();
    firstMixer->show();
    firstMixerTop->send("CanIntract");
}

// Brings camera and bowl back to the ingredients station and arms the flour alone. The sugar,
// baking powder and milk prompts are asked for by message.
Routine MANAGER_DonutMaker::ButterEggBlendedE() {
    cut_to(cam_initialTransferPos);
    co_await seconds(0.7f);
    bowlGO->set_local_position(bowlIngredientsPos->local_position());
    clear_fade();
    flourBag->show().send("CanIntract");
    AddFlourMethod();
}

void MANAGER_DonutMaker::AllIngredientsTransfered() {
    // The mixers are swapped at once, before the cut to their station begins; the bowl follows
    // behind the fade.
    firstMixer->hide();
    secondMixer->show();
    start(ToSecondMixerE());
}

Routine MANAGER_DonutMaker::ToSecondMixerE() {
    cut_to(camDoughMixerPos);
    co_await seconds(0.7f);
    bowlGO->set_local_position(bowlDoughMixer->local_position());
    clear_fade();
    secondMixerTop->send("CanIntract");
}

Routine MANAGER_DonutMaker::DonutMixtureBlendedE() {
    cut_to(CamPastyBagEmptyPos);
    co_await seconds(0.7f);
    // The mixing bowl is replaced by another object, mixtureBowlNew, behind the fade. Later steps
    // may still hide bowlGO, which is then hidden already.
    bowlGO->hide();
    mixtureBowlNew->show();
    clear_fade();
    secondMixer->hide();
    PastryEmpty->show().send("Pastry_In");
    AddMixtureMethod();
}

Routine MANAGER_DonutMaker::MixtureTransferDoneE() {
    co_await seconds(0.7f);
    clear_fade();
    // The mixing ends here with no tool armed: the next step comes from oven_Cooking,
    // DonutMachine_Cooking or deepFryer_Cooking.
    cookingPanel->show();
}
