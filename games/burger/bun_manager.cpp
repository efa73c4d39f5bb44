/*
 * Drives the bun scene from one station to the next. Messages and direct calls report a finished
 * step; the manager then awards a star, swaps tools or starts a routine that darkens the screen,
 * moves the camera and reveals the next station. Control is handed to the bowl, the blender and
 * the oven door only when their turn comes, so the steps depend on being reported in order.
 */
#include "games/burger/bun_manager.h"

#include "engine/animation/animator.h"
#include "games/common/hinted_oven.h"

void BunMakingManager::messages(Messages& m) {
    using Self = BunMakingManager;
    m.add("MilkTransfered", &Self::MilkTransfered);
    m.add("OilTransfered", &Self::OilTransfered);
    m.add("EggTransfered", &Self::EggTransfered);
    m.add("BowlDoughMade", &Self::BowlDoughMade);
    m.add("SmallDoughTransferedE", &Self::SmallDoughTransferedE);
    m.add("OilSprayedE", &Self::OilSprayedE);
    m.add("BunMadeE", &Self::BunMadeE);
}

void BunMakingManager::on_start() {
    SubSceneManager::on_start();
    call_later("GameStart", 1.5f, [this] { GameStart(); });
}

void BunMakingManager::GameStart() {
    // The cooked look starts fully transparent; SliderValueChange later raises its alpha.
    matCookedBun->set_color("_Color", {1, 1, 1, 0});
    waterJug->show();
}

void BunMakingManager::next_tool(Object& used, Object& next) {
    used.hide();
    next.show();
    star();
}

void BunMakingManager::EggTransfered() {
    debug_log("EggsTransferd");
    next_tool(eggs, sugar);
}

void BunMakingManager::SaltTransfered() {
    star();
    salt->hide();
    debug_log("All ingridients done");
    start(MoveTowardsBlenderE());
}

Routine BunMakingManager::MoveTowardsBlenderE() {
    // The bowl and the camera jump only after the screen is dark, so the cut is not seen.
    co_await darken();
    bowl->set_position(bowlBlender->local_position());
    cut_to(camBlender);
    blenderMachineGO->send("CanInteract");
    co_await seconds(1);
    Fade::_instance->FadeOut();
    start(Exit::exit->EnableExitClick());
}

void BunMakingManager::BowlDoughMade() {
    exit->StopIEnum();
    star();
    debug_log("BowlDoughMade");
    start(FermentDough1HourE());
}

Routine BunMakingManager::FermentDough1HourE() {
    co_await darken();
    cut_to(camWait1Hour);
    bowl->set_position(bowlWait1Hour->local_position());
    co_await seconds(0.6f);
    Fade::_instance->FadeOut();
    co_await seconds(1);
    Exit::stopAtLoading = true;
    timerBase->show();
    co_await seconds(1.5f);
    timer->show();
    resize(bowlDough, kRisenDough, kRiseTime);
    // The resize runs alongside this routine, so it has to be waited out before the bowl is moved
    // on.
    co_await seconds(kRiseTime);

    exit->StopIEnum();
    star();
    co_await darken();
    timerBase->hide();
    cut_to(camDoughToTray);
    bowl->set_position(bowlDoughToTray->local_position());
    co_await seconds(0.5f);
    // Until this message arrives, a BallBowl ignores presses.
    bowl->send("GetControl");
    hintSmallDough->show();
    trayGO->show();
    co_await reveal_station();
}

Routine BunMakingManager::SmallDoughTransferedE() {
    star();
    exit->StopIEnum();
    co_await seconds(0.5f);
    co_await darken();
    bowl->hide();
    cut_to(camOilSpray);
    oilSpray->show();
    co_await seconds(0.3f);
    co_await reveal_station();
    for (BoxCollider& spot : trayDoughCollider) spot.enable();
}

Routine BunMakingManager::OilSprayedE() {
    star();
    exit->StopIEnum();
    co_await seconds(0.5f);
    debug_log("Oil Sprayed");
    co_await darken();
    cut_to(camOvenBake);
    co_await seconds(0.5f);
    co_await reveal_station();
    NowBakeInOven();
}

void BunMakingManager::NowBakeInOven() {
    // The tray's collider is needed only at the oven; BunMadeE disables it again.
    trayGO->set_local_scale(kTrayScale).require<BoxCollider>().enable();
    _ovenDoor->GetControl();
}

void BunMakingManager::BakedTexture() {
    _slider->object().require<Animator>().enable();
    debug_log("BakedTexture");
}

void BunMakingManager::BunScaleUp() {
    // Swaps dough for bun on each spot while the spot doubles in height over 4 seconds. Each spot
    // needs at least two children, bun first, or the lookups by index fail.
    for (BoxCollider& collider : trayDoughCollider) {
        Object& spot = collider.object();
        const Vec3 at = spot.local_position();
        spot.children().at(0)->show();
        resize(spot, {1, 2, 1}, 4);
        // Only the height changes; x and z are kept, so the buns stay in their places on the tray.
        glide(spot, {at.x, kBunHeightOnTray, at.z}, 4);
        spot.children().at(1)->hide();
    }
}

Routine BunMakingManager::BunMadeE() {
    exit->StopIEnum();
    trayGO->require<BoxCollider>().disable();
    co_await seconds(1);
    co_await darken();
    cut_to(camInitial);
    co_await seconds(0.4f);
    Fade::_instance->FadeOut();
    debug_log("BunMadeCompleted");
    // Begun only after the camera is back at its first place and the screen is fading in.
    start(GameplayEndE());
}
