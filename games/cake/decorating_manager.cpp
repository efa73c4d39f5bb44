/*
 * Moves the side bars and the camera for the managers built on it. A swap sends all the bars out,
 * hides them, and brings the wanted one in from the same side, so nobody has to record which bar
 * was showing. The end show stops a swap by its routine name, which is why derived managers must
 * start theirs as "SidebarAnimE".
 */
#include "games/cake/decorating_manager.h"

#include "games/common/moves.h"
#include "shell/exit.h"

namespace {

constexpr Vec3 kBarOffScreen{300, 0, 0};
constexpr Vec3 kBarOvershoot{-100, 0, 0};
constexpr Vec3 kFinalTilt{60, 0, 0};

}  // namespace

void DecoratingManager::RestartLevel() {
    Ref(find_first<Exit>())->StopIEnum();
    load_scene("Cake_SelectionScreen");
}

void DecoratingManager::put_bars_away() {
    // A swap under way would bring its bar back over the end show.
    stop("SidebarAnimE");
    slide_bars_out();
    set_state_buttons(false);
}

void DecoratingManager::slide_bars_out() {
    for (Object& bar : side_bars()) glide(bar, kBarOffScreen, animSpeed);
}

Routine DecoratingManager::swap_bars(Ref<Object> go) {
    slide_bars_out();
    // At the default speed the old bar has 0.4 seconds to leave before it is hidden.
    co_await seconds(animSpeed);
    soundController().PlaySidebarSound();
    set_all_active(side_bars(), false);
    go->set_local_position(kBarOffScreen);
    co_await slide_in(go);
}

Routine DecoratingManager::slide_in(Ref<Object> bar) {
    glide(bar->show(), kBarOvershoot, animSpeed);
    co_await seconds(animSpeed);
    // This last leg isn't waited for: the caller goes on while the bar settles from -100 back to
    // 0.
    glide(bar, Vec3(0), 0.2f);
}

void DecoratingManager::set_state_buttons(bool shown) {
    previousStateBtn->set_active(shown);
    forwardStateBtn->set_active(shown);
}

Routine DecoratingManager::rise_to(FinalView view) {
    glide_and_turn(anchorCamera, view.anchor, kFinalTilt, 2);
    glide_and_turn(cameraParent, Vec3(0), Vec3(0), 2);
    glide_and_turn(cameraGO, view.camera, Vec3(0), 2);
    // As long as the three moves above, so the tween starts from the final view.
    co_await seconds(2);
    _tweenRotOfCamera->enable();
}
