/*
 * Carries the bake round a ring of messages between door, button and tray. The opened door calls
 * in the tray, the tray has the door closed, and the closed door arms the button. The first press
 * starts the bake, and the second lets the door open again for the tray to come out. Once set
 * down, the tray has the door shut, which returns control to the manager.
 */
#include "games/sausage/oven.h"

#include "games/common/moves.h"
#include "games/sausage/one_pot_manager.h"
#include "games/sausage/sounds.h"

namespace susuage {

void Sausage_OvenDoor::messages(Messages& m) {
    m.add("NowDoorClose", &Sausage_OvenDoor::NowDoorClose);
    m.add("DoorCloseNowBaking", &Sausage_OvenDoor::DoorCloseNowBaking);
    m.add("NowDoorOpenAgain", &Sausage_OvenDoor::NowDoorOpenAgain);
    m.add("OvenDoorClosed", &Sausage_OvenDoor::OvenDoorClosed);
}

// The manager calls this directly to begin the oven's part; the door's later turns come by
// message.
void Sausage_OvenDoor::CanIntract() {
    canOperate = true;
    start(_manager->RecipeTextE("Let's Open The Oven Door", 0.5f, 2));
}

void Sausage_OvenDoor::play_door_sound() { sounds().PlayOvenDoorSound(); }

Routine Sausage_OvenDoor::NowDoorCloseE() {
    co_await seconds(2);
    canOperate = true;
    start(_manager->RecipeTextE("Now Close The Oven Door", 0.5f, 2));
}

// A glide doesn't wait for itself, so each one is followed by a pause of its own length before the
// next step. The whole bake takes 0.5 + 0.7 + 0.7 + 7 + 1.5 = 10.4 seconds, and only then can the
// button be pressed again.
Routine Sausage_OvenDoor::DoorCloseNowBakingE() {
    co_await seconds(0.5f);
    glide_to_station(cameraGO, camAfterBaking, 0.7f);
    co_await seconds(0.7f);
    glide_to_station(cameraGO, camForBaking, 0.7f);
    co_await seconds(0.7f);
    start(_manager->RecipeTextE("Let It Bake For A While", 0.5f, 2));
    co_await seconds(7);
    glide_to_station(cameraGO, camAfterBaking, 1.5f);
    co_await seconds(1.5f);
    _OvenButton->send("SwitchOffOven");
}

void Sausage_OvenDoor::NowDoorOpenAgain() {
    dragDownAgain = false;
    canOperate = true;
    start(_manager->RecipeTextE("Now Open Oven Door ", 0.5f, 2));
    // The button's request has drawn the camera to camPosAtButton, so it has to come back for the
    // door.
    glide_to_station(cameraGO, camAfterBaking, 0.7f);
}

// Sent by the tray, not caused by a drag: the door shuts by itself. The manager's routine is
// private, so it is started by name, and its first second of waiting leaves the door time to fall.
void Sausage_OvenDoor::OvenDoorClosed() {
    fall_shut();
    _manager->start("SausageAndVegiesBakedE");
}

void Sausage_OvenButton::messages(Messages& m) {
    m.add("CanStartOven", &Sausage_OvenButton::CanStartOven);
    m.add("SwitchOffOven", &Sausage_OvenButton::SwitchOffOven);
}

void Sausage_OvenButton::CanStartOven() {
    canIgniteOn = true;
    ask_for_press("Start The Oven By Pressing Oven Button");
}

void Sausage_OvenButton::SwitchOffOven() {
    canIgniteOff = true;
    ask_for_press("Almost Done, Now Stop Oven");
}

void Sausage_OvenButton::ask_for_press(std::string line) {
    start(_manager->RecipeTextE(std::move(line), 0.5f, 2));
    glide_to_station(cameraGO, camPosAtButton, 0.5f);
}

// An ignored press leaves before any message or sound. The first accepted press starts the bake
// with sound and light on; the second reopens the door and turns both off. The baking sound
// therefore lasts until the player presses, not just until the bake's time is up.
void Sausage_OvenButton::on_press() {
    const Press press = take_press();
    if (press == Press::Ignored) return;
    const bool on = press == Press::On;
    _OvenDoor->send(on ? "DoorCloseNowBaking" : "NowDoorOpenAgain");
    sounds().PlayButtonTapSound();
    on ? sounds().PlayBakingSound() : sounds().StopBakingSound();
    ovenLightGO->set_active(on);
}

void Sausage_BakingPan::messages(Messages& m) {
    m.add("EnterBakingPan", &Sausage_BakingPan::EnterBakingPan);
    OvenTray::messages(m);
}

// Adds the banner line to the base's step. The message is registered with this version, so both
// parts run.
void Sausage_BakingPan::EnterBakingPan() {
    OvenTray::EnterBakingPan();
    start(_manager->RecipeTextE("Push Baking Tray In The Oven", 0.5f, 1.5f));
}

void Sausage_BakingPan::awaits_pull() { start(_manager->RecipeTextE("Pull Out Baking Tray From The Oven", 0.5f, 2)); }

void Sausage_BakingPan::set_down() {
    // The tray's part ends here, so its collider goes before the door is told to shut.
    _boxCollider->disable();
    _ovenDoor->send("OvenDoorClosed");
}

}  // namespace susuage
