/*
 * Drives the oven's door by swipes and its tray by taps. Each move spends its own flag, so it
 * happens once, and then calls a hook through which the subclass leads on to the next part. The
 * tray's routines set the flags that the next tap needs.
 */
#include "games/common/tray_oven.h"

namespace {

constexpr Vec3 kDoorOpen{85, 0, 0};

}  // namespace

void TrayOvenDoor::on_update() {
    if (!canOperate || isAnimating || !swipe.is_tracking()) return;
    if (!dragDown && swipe.went_down()) {
        dragDown = true;
        canOperate = false;
        move(kDoorOpen);
        opened();
    } else if (dragDown && !dragUp && swipe.rise() < Swipe::kPixels) {
        dragUp = true;
        canOperate = false;
        move(Vec3(0));
        shut();
    } else if (!dragDownAgain && swipe.went_down()) {
        dragDownAgain = true;
        move(kDoorOpen);
        reopened();
    }
}

void TrayOvenDoor::move(Vec3 angles) {
    // The turn takes 1 s, so the 1.2 s for which `swing` keeps the door busy outlast it. `swing`
    // also ends the gesture, so one long swipe can't make two moves.
    swing(angles, 1, Ease::Linear);
    play_door_sound();
}

void OvenTray::messages(Messages& m) {
    m.add("EnterBakingPan", &OvenTray::EnterBakingPan);
    m.add("PulloutBakingTrayFromOven", &OvenTray::PulloutBakingTrayFromOven);
    m.add("EnableColliderForSauceTransfer", &OvenTray::EnableColliderForSauceTransfer);
}

void OvenTray::on_press() {
    if (!canInteract) return;
    if (std::exchange(canPushInTray, false)) {
        glide(object(), places().inside, 0.5f);
        // Taps can't reach the tray during the bake; `PulloutBakingTrayFromOvenE` enables the
        // collider again.
        _boxCollider->disable();
        pushed_in();
    } else if (std::exchange(canPullOutTray, false)) {
        glide(object(), places().in_front, 0.5f);
        pulled_out();
        start(BakedE());
    }
}

Routine OvenTray::EnterBakingPanE() {
    co_await seconds(1);
    // Both flags are set before the glide, so the tray can be tapped while it is still coming.
    canPushInTray = canInteract = true;
    glide(object(), places().in_front, 1);
    sets_off();
    co_await seconds(1);
    // A quick finger may have pushed it in on its way.
    if (canPushInTray) awaits_push();
}

Routine OvenTray::PulloutBakingTrayFromOvenE() {
    co_await seconds(1);
    canPullOutTray = true;
    _boxCollider->enable();
    awaits_pull();
}

Routine OvenTray::BakedE() {
    // The glide out takes 0.5 s, so the tray rests before the door for another half second.
    co_await seconds(1);
    glide(object(), places().after_baking, 1);
    co_await seconds(1);
    set_down();
}
