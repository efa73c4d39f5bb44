#include "shell/exit.h"

#include "shell/popup_scale.h"

namespace {

std::string loading_flag() { return Exit::stopAtLoading ? "True" : "False"; }

}  // namespace

void Exit::on_start() {
    if (exitButtonGO) exitButtonGO->set_active(isMainMenu);
    start("EnableExitClick");
}

Routine Exit::EnableExitClick() {
    debug_log("Before " + loading_flag());
    co_await seconds(exitDelay);
    stopAtLoading = false;
    debug_log("After " + loading_flag());
}

void Exit::StopIEnum() {
    stop("EnableExitClick");
    stopAtLoading = true;
}

void Exit::ExitClicked() {
    is_open_ = true;
    stop("closing");
    object().move_to_last_sibling();
    exitPopupParent->show();
    scale_popup(popup, 1);
    if (!stopAtLoading) start("AnimStopE", AnimStopE(0));
}

Routine Exit::AnimStopE(float time) {
    co_await next_step();
    set_time_scale(time);
    debug_log("Time scale " + std::to_string(time));
}

void Exit::NoClick() {
    is_open_ = false;
    stop("AnimStopE");
    scale_popup(popup, 0);
    if (!stopExitPopUp) set_time_scale(1);
    start("closing", stopExitPopUp ? wait5sec() : ExitPopupCloseDelay());
}

// On real time: were the pause popup to freeze the game first, this one's empty backdrop would stay in the way.
Routine Exit::hide_after(float delay) {
    co_await real_seconds(delay);
    exitPopupParent->hide();
}

// A popup that is hidden, or goes with its scene, takes its freeze with it.
void Exit::on_disabled() {
    if (std::exchange(is_open_, false) && !stopExitPopUp) set_time_scale(1);
    if (exitPopupParent) exitPopupParent->hide();
}
