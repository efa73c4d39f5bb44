#include "shell/pause.h"

#include "shell/exit.h"
#include "shell/popup_scale.h"

void Pause::PauseClicked() {
    is_open_ = true;
    stop("PausePopUpCloseDelay");
    object().move_to_last_sibling();
    Exit::stopExitPopUp = true;
    pausePopupParent->show();
    start("PausePopupEnableDelay", PausePopupEnableDelay());
}

Routine Pause::PausePopupEnableDelay() {
    scale_popup(popup, 1);
    co_await seconds(0.2f);
    set_time_scale(0);
}

void Pause::unfreeze() {
    is_open_ = false;
    stop("PausePopupEnableDelay");
    Exit::stopExitPopUp = false;
    set_time_scale(1);
}

void Pause::ResumeClick() {
    unfreeze();
    scale_popup(popup, 0);
    start("PausePopUpCloseDelay", PausePopUpCloseDelay());
}

// On real time: were the exit popup to freeze the game first, this one's empty backdrop would stay in the way.
Routine Pause::PausePopUpCloseDelay() {
    co_await real_seconds(0.5f);
    pausePopupParent->hide();
}

void Pause::Home() {
    unfreeze();
    Exit::stopAtLoading = true;
    load_scene(selectionSceneIndex);
}

// A popup that is hidden, or goes with its scene, takes its freeze with it.
void Pause::on_disabled() {
    if (is_open_) unfreeze();
    if (pausePopupParent) pausePopupParent->hide();
}
