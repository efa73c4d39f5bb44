/*
 * Leads the sandwich from loaf to mustard, with each tool's report starting the next step. Most
 * tools are ready as soon as they can be seen, so showing and hiding objects is what keeps the
 * order of the recipe. Counters hold back the steps that need several reports: two sausages for
 * the pan, two for the plate, and five vegetables. The stove and the fries come from the base
 * class.
 */
#include "games/sausage/sandwich_manager.h"

#include "games/common/moves.h"
#include "games/sausage/sounds.h"

namespace susuage {
namespace {

using Manager = MANAGER_FrankSausageSandwich;

constexpr int kVegetables = 5;
// Places to glide to, not distances to move by.
constexpr Vec3 kPlateAway{6, 0, 0};
constexpr Vec3 kBarAway{0, -200, 0};

}  // namespace

void Manager::messages(Messages& m) {
    m.add("StartBunSlicePortionE", &Manager::StartBunSlicePortionE);
    m.add("BunSliced", &Manager::BunSliced);
    m.add("StartButterTransferPortionE", &Manager::StartButterTransferPortionE);
    m.add("ButterTransfered", &Manager::ButterTransfered);
    m.add("StoveIgnitedE", &Manager::StoveIgnitedE);
    m.add("SausageTransferedToPan", &Manager::SausageTransferedToPan);
    m.add("StoveSwitchedOff", &Manager::StoveSwitchedOff);
    m.add("SausageTransferedToPlate", &Manager::SausageTransferedToPlate);
    m.add("StartSausageToBunPortionE", &Manager::StartSausageToBunPortionE);
    m.add("SausageTransferedToBunE", &Manager::SausageTransferedToBunE);
    m.add("AddVegies", &Manager::AddVegies);
    m.add("BunTopPiecePlaced", &Manager::BunTopPiecePlaced);
    m.add("KetchupTransfered", &Manager::KetchupTransfered);
    m.add("MustardTransfered", &Manager::MustardTransfered);
    m.add("HintText", &Manager::HintText);
    m.add("PlayVoiceText", &Manager::PlayVoiceText);
    SausageManager::messages(m);
}

// The cooked material starts with zero alpha, until SausageFried gives it its full colour.
void Manager::on_start() {
    matCookedSausage->color = {1, 1, 1, 0};
    start("StartBunSlicePortionE");
}

// Cuts directly instead of using camera_to, so the level opens on the loaf without the half second
// of waiting.
Routine Manager::StartBunSlicePortionE() {
    cut_to_station(cameraGO, cam_bunSlicePos);
    co_await seconds(0.1f);
    banner("Slice the loaf using knife", 1, 3);
}

void Manager::BunSliced() {
    debug_log("BunSliced");
    start("StartButterTransferPortionE");
}

Routine Manager::StartButterTransferPortionE() {
    co_await camera_to(cam_sausageFrypanPos);
    debug_log("StartButterTransferPortionE");
    banner("Put butter in to fry pan", 1, 3);
}

// The stove button is armed only now, so the stove can't be lit before the butter is in the pan.
void Manager::ButterTransfered() {
    debug_log("ButterTransfered");
    _Sausage_StoveBtn->CanIntract();
    banner("Ignite the stove by pressing the stove button", 1, 3);
}

// The plate is shown three seconds after the start, two of them with the butter melting. Its
// sausages need no other arming, so showing it sooner would let them into the pan early.
Routine Manager::StoveIgnitedE() {
    co_await seconds(1);
    _butterMeltingAnim->enable();
    co_await seconds(2);
    sausagePlate->show();
    banner("Let it melt, and put sausage in to pan", 1, 3);
}

// The first report makes the count 1 and returns; the second makes it 2 and goes on to the fries,
// which fill the time the sausages need to fry.
void Manager::SausageTransferedToPan() {
    debug_log("SausageTransferedToPan");
    if (++sausageCount <= 1) return;
    debug_log("All Sausages Transfered to Pan");
    start("StartFriesPortionE");
}

void Manager::FriesMadeDoneButtonMethod() {
    SausageManager::FriesMadeDoneButtonMethod();
    SausageFried();
}

// Turns the pan step into the plate step: the pan's collider goes, the plate's comes, and the
// stove may be switched off.
void Manager::SausageFried() {
    panCollider->hide();
    butterParent->hide();
    matCookedSausage->color = Color(1);
    // The same counter serves the plate. Left at 2, it would reach 3 with the first sausage and
    // end that step with one still in the pan.
    sausageCount = 0;
    // Started without waiting, so the changes around it are made while the camera is still at the
    // fries.
    start(CamSwitchWithFadeE(cam_sausageFrypanPos));
    plateCollider->show();
    _Sausage_StoveBtn->CanStoveOff();
    banner("Now Switched of the stove and put fried sausage to plate", 1, 6);
}

// Only now do the sausages become movable again, so they can't leave the pan while the stove is
// on.
void Manager::StoveSwitchedOff() {
    sausage1->send("PanToPlate");
    sausage2->send("PanToPlate");
}

void Manager::SausageTransferedToPlate() {
    debug_log("SausageTransferedToPlate");
    if (++sausageCount <= 1) return;
    debug_log("All Sausages Transfered To Plate");
    start("StartSausageToBunPortionE");
}

// The loaf's holder and the bun's share one camera station. They are exchanged before the cut,
// while the camera is still at the pan.
Routine Manager::StartSausageToBunPortionE() {
    co_await seconds(0.1f);
    bunKnifeSlicePortion->hide();
    sausageToBunPortion->show();
    co_await camera_to(cam_bunSlicePos);
    banner("Now put fried sausage to bun", 1, 2);
}

// The plate gets its full half second to slide away before it is hidden, and the bun then moves to
// the middle.
Routine Manager::SausageTransferedToBunE() {
    debug_log("SausageTransferedToBun");
    glide(sausagePlateForBun, kPlateAway, 0.5f);
    co_await seconds(0.5f);
    glide(bunWithSausageParent, Vec3(0), 0.5f);
    sausagePlateForBun->hide();
    vegiesBottomBar->show();
    banner("Now add some vegies", 0, 2);
}

void Manager::AddVegies() {
    // A quick finger can add more while the bar is leaving, and each of them starts this step again.
    if (++vegiesCount < kVegetables) return;
    debug_log("AllVegiesAssigned");
    glide(vegiesBottomBar, kBarAway, 0.5f);
    // The top half can be tapped from the fifth vegetable on.
    _bunTop->CanIntract();
    banner("Now place sliced loaf over sausage ", 0, 2);
}

// The bar has only been sliding away until now; hiding it also ends any late additions.
void Manager::BunTopPiecePlaced() {
    vegiesBottomBar->hide();
    debug_log("BunTopPiecePlaced");
    // Showing the bottle is enough, since it is ready for dragging from the start.
    ketchupBottle->show();
    banner("Now add ketchup sauce", 0, 2);
}

void Manager::KetchupTransfered() {
    debug_log("KetchupTransfered");
    mustardBottle->show();
    banner("Add mustard to make it more delicious ", 0, 2);
}

void Manager::MustardTransfered() {
    debug_log("MustardTransfered");
    RecipeDone();
}

// The sandwich built by the player is exchanged for a finished one in the same step.
void Manager::RecipeDone() {
    debug_log("Recipe Done");
    sausageToBunPortion->hide();
    finalSausageSandwich->show();
    doneBtn->show();
    banner("Yuppieee! your delicous sandwich is ready :) ", 0.5f, 4);
    sounds().PlayGoodJobSound();
}

void Manager::DoneButtonMethod() {
    doneBtn->hide();
    show_final_popup();
}

}  // namespace susuage
