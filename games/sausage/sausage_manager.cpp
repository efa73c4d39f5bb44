/*
 * Holds the steps that both recipes share and leaves the rest to the derived managers. Control
 * crosses over in two ways: by starting a routine under a name that the derived class registers,
 * and by virtual methods that it extends. Camera changes go through one routine and one flag, on
 * which camera_to waits.
 */
#include "games/sausage/sausage_manager.h"

#include "games/common/moves.h"

namespace susuage {

void SausageManager::messages(Messages& m) {
    m.add("StoveIgnited", &SausageManager::StoveIgnited);
    m.add("StartFriesPortionE", &SausageManager::StartFriesPortionE);
    // Being virtual, this entry reaches a derived class's version.
    m.add("FriesMade", &SausageManager::FriesMade);
}

Routine SausageManager::CamSwitchWithFadeE(Ref<Object> station) {
    camSwitching = true;
    co_await seconds(0.5f);
    cut_to_station(cameraGO, station);
    co_await seconds(0.3f);
    camSwitching = false;
}

Routine SausageManager::camera_to(Ref<Object> station) {
    start(CamSwitchWithFadeE(station));
    while (camSwitching) co_await next_step();
}

void SausageManager::StoveIgnited() {
    debug_log("StoveIgnited");
    // Not registered here: each recipe supplies its own StoveIgnitedE.
    start("StoveIgnitedE");
}

Routine SausageManager::StartFriesPortionE() {
    co_await seconds(1);
    co_await camera_to(cam_friesPos);
    banner("Lets make some fries", 1, 2);
    _friesPortion->CanIntract();
}

void SausageManager::FriesMade() {
    debug_log("FriesMadeFromManager");
    friesDoneBtn->show();
}

void SausageManager::FriesMadeDoneButtonMethod() {
    friesDoneBtn->hide();
    _friesPortion->DoneFries();
}

void SausageManager::show_final_popup() {
    finalDonePopup->show();
    GameplayEnd();
    // A blank line takes the place of the recipe's last words.
    banner(" ", 0, 1);
}

}  // namespace susuage
