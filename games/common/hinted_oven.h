// A tray oven whose door, switch and tray arm one another, each showing a hint while it waits.
#pragma once

#include "engine/render/light.h"
#include "engine/tween/tween_component.h"
#include "games/common/tray_oven.h"
#include "games/common/two_press_switch.h"

class HintedOvenSwitch;

// `GetControl` starts the chain. A member gives the sound, the bake, which ends with the switch's `SwitchOffOven`,
// and the report.
class HintedOvenDoor : public TrayOvenDoor {
public:
    Ref<OvenTray> _BakingPan;
    Ref<HintedOvenSwitch> _OvenButton;
    Ref<Object> hintDown, hintUp;
    Ref<Object> cameraGO;
    Ref<RotationTween> tweenRotFan;
    Ref<Light> ovenLight;

    void GetControl();
    void NowDoorClose() { start(NowDoorCloseE()); }
    void DoorCloseNowBaking() { start(DoorCloseNowBakingE()); }
    void NowDoorOpenAgain();
    void OvenDoorClosed();
    void messages(Messages& m) override { m.add("GetControl", &HintedOvenDoor::GetControl); }

protected:
    virtual Routine DoorCloseNowBakingE() = 0;
    virtual void report() = 0;
    // Lowers the lamp by 0.1 every 0.03 s, then switches it off.
    Routine dim_light(int times);

private:
    void opened() override;
    void shut() override;
    void reopened() override;
    Routine NowDoorCloseE();

    bool reopened_ = false;
};

class HintedOvenSwitch : public TwoPressSwitch {
public:
    Ref<HintedOvenDoor> _OvenDoor;
    Ref<Object> hintGO;

    HintedOvenSwitch() { canIgniteOn = false; }
    void CanStartOven() { start(CanStartOvenE()); }
    virtual void SwitchOffOven();

private:
    void on_press() override;
    Routine CanStartOvenE();
};

// A member gives its `places`.
class HintedOvenTray : public OvenTray {
public:
    Ref<HintedOvenDoor> _ovenDoor;
    Ref<Object> hintUp, hintDown;

private:
    void awaits_push() override { hintUp->show(); }
    void pushed_in() override;
    void awaits_pull() override { hintDown->show(); }
    void pulled_out() override { hintDown->hide(); }
    void set_down() override { _ovenDoor->OvenDoorClosed(); }
};
