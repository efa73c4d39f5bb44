// The oven of the cake and the cupcakes: open the door, push the pan in, shut the door, press the switch, open the
// door, pull the pan out. All but the switch are vertical swipes.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/tween/tween_component.h"
#include "games/cake/uses_sound.h"
#include "games/common/swinging_door.h"
#include "games/common/two_press_switch.h"

class SwipeOvenDoor;

class SwipeOvenPan : public Component, UsesSound {
public:
    static constexpr Vec3 kAtOvenMouth{1.835f, -2.551f, 7.832f};
    static constexpr Vec3 kInOven{1.835f, -2.551f, 9.215f};

    Ref<BoxCollider> _boxCollider;
    Ref<Object> cameraGO;
    Ref<Object> bakingTray;  // shown under the pan when it comes to the oven
    Ref<SwipeOvenDoor> _cakeOvenDoor;
    bool canOperate = false;
    bool dragUp = false;   // it has been pushed in
    bool dragDown = true;  // false while it may be pulled out

    void GetControl();
    void EnterBakingPan() { start(EnterBakingPanE()); }
    void PulloutBakingTrayFromOven() { start(PulloutBakingTrayFromOvenE()); }
    void messages(Messages& m) override { m.add("GetControl", &SwipeOvenPan::GetControl); }

private:
    virtual void ready_collider() = 0;
    virtual void came_to_oven() {}
    virtual void door_shut() {}
    virtual void report_baked() = 0;

    void on_press() override;
    void on_release() override { swipe_.end(); }
    void on_update() override;
    void slide(Vec3 to, Ease ease, Routine then);
    Routine EnterBakingPanE();
    Routine EnterBakingPanToOvenE();
    Routine PulloutBakingTrayFromOvenE();
    Routine AfterTrayPulledOutE();

    Swipe swipe_;
};

class SwipeOvenButton : public TwoPressSwitch {
public:
    Ref<Object> ovenHint;

    void CanStartOven();
    void SwitchOffOven() { show_look(false); }

private:
    virtual SwipeOvenDoor& door() = 0;
    virtual void switched_off() {}

    void on_press() override;
};

class SwipeOvenDoor : public SwingingDoor, protected UsesSound {
public:
    Ref<SwipeOvenPan> _cakeBakingPan;
    Ref<SwipeOvenButton> _cakeOvenButton;
    Ref<Object> cameraGO;
    Ref<TweenComponent> tweenRotFan;
    Ref<Light> ovenLight;

    void OvenDoorClosed();
    void DoorCloseNowBaking() { start(DoorCloseNowBakingE()); }

protected:
    // The bake, piece by piece.
    Routine look_in_and_heat(float before_light);
    Routine fade_light();
    Routine step_back(float before_reopening);

private:
    virtual Routine DoorCloseNowBakingE() = 0;

    void on_update() override;
    void open();
};
