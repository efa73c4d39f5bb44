/*
 * Fits a general tray oven to this recipe by filling in the hooks of its door, switch and tray.
 * Each hook either sends the next part a message or puts up a line through the manager. The parts
 * hold one another as plain objects, so the message names are all that ties them together and must
 * match the entries in messages().
 */
#pragma once

#include "games/common/tray_oven.h"
#include "games/common/two_press_switch.h"

// The one-pot oven. Door, switch and tray arm one another by messages, and each step has its line on the banner.
namespace susuage {

// The declaration is enough for the references below; oven.cpp includes the full class before
// calling it.
class MANAGER_OnePotWonder;

// The player moves it three times: open, shut and open again. The last closing is done by
// OvenDoorClosed.
class Sausage_OvenDoor : public TrayOvenDoor {
public:
    Ref<Object> cameraGO;
    Ref<Object> _BakingPan, _OvenButton;
    Ref<MANAGER_OnePotWonder> _manager;
    Ref<Object> camForBaking, camAfterBaking;

    void CanIntract();
    void NowDoorClose() { start(NowDoorCloseE()); }
    void DoorCloseNowBaking() { start(DoorCloseNowBakingE()); }
    void NowDoorOpenAgain();
    void OvenDoorClosed();
    void messages(Messages& m) override;

private:
    void play_door_sound() override;
    void opened() override { _BakingPan->send("EnterBakingPan"); }
    void shut() override { _OvenButton->send("CanStartOven"); }
    void reopened() override { _BakingPan->send("PulloutBakingTrayFromOven"); }
    Routine NowDoorCloseE();
    Routine DoorCloseNowBakingE();
};

// CanStartOven and SwitchOffOven each allow one kind of press, so the oven can't be stopped before
// the bake has run.
class Sausage_OvenButton : public TwoPressSwitch {
public:
    Ref<Object> _OvenDoor;
    Ref<MANAGER_OnePotWonder> _manager;
    Ref<Object> camPosAtButton, cameraGO;
    Ref<Object> ovenLightGO;

    void CanStartOven();
    void SwitchOffOven();
    void messages(Messages& m) override;

private:
    void on_press() override;
    void ask_for_press(std::string line);
};

class Sausage_BakingPan : public OvenTray {
public:
    Ref<Object> _ovenDoor;
    // Given to the base by places() in this order: before the oven, inside it, and out again after
    // the bake.
    Vec3 trayInfrontOfOven{0}, trayInsideOven{0}, trayAfterBaked{0};
    Ref<MANAGER_OnePotWonder> _manager;

    void EnterBakingPan();
    void messages(Messages& m) override;

private:
    Places places() const override { return {trayInfrontOfOven, trayInsideOven, trayAfterBaked}; }
    void pushed_in() override { _ovenDoor->send("NowDoorClose"); }
    void awaits_pull() override;
    void set_down() override;
};

}  // namespace susuage
