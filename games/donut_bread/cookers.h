// The oven and the donut machine: each a door or lid, and a switch that runs a timer.
#pragma once

#include "engine/tween/tween_component.h"
#include "engine/ui/image.h"
#include "games/common/lever_machine.h"
#include "games/common/machine_switch.h"
#include "games/donut_bread/kitchen_steps.h"

// Opened for the food, shut for the switch, and opened again when the switch is off.
class CookerDoor : public LeverMachine {
public:
    Vec3 TrayInPos{0};

    // Arms the shutting, whose hint the manager shows.
    void CanIntract2() { canIntract = true; }
    Routine BowlOutE();
    virtual Routine MuffinTrayToOvenDoorE2() = 0;
    void messages(Messages& m) override;

protected:
    // Pixels from the press. Both ways use the one line, so a finger that does not move goes upwards.
    static constexpr float kThreshold = -4;

    virtual Object& hinge() = 0;
    virtual BoxCollider& collider() = 0;
    virtual Object& load() = 0;  // what `BowlOutE` moves
    virtual Routine CanDoorInteractE() = 0;
    void swing(Vec3 angles);

private:
    void lowered() override;
    Routine CanAgainInteractE() override;
};

class Bread_OvenMachine : public CookerDoor {
public:
    static constexpr Vec3 kOpen{90, 0, 0};

    Ref<BoxCollider> _OvenDoorCollider;
    Ref<Object> OvenDoorAnchor;
    Vec3 mouseInitialPos{0};  // screen pixels, at the press
    Vec3 mouseCurrentPos{0};  // and at the latest drag frame
    Ref<MachineSwitch> _OvenOnButton;
    Ref<Object> muffinDonutGO, TrayInHint, TrayOutHint;

    Routine MuffinTrayToOvenDoorE2() override;

private:
    bool raises(float rise) const override { return rise < kThreshold; }
    bool lowers(float rise) const override { return rise > kThreshold; }
    void note_press() override { mouseInitialPos = lever_pointer(); }
    float travel() override { return lever_travel(mouseInitialPos, mouseCurrentPos); }
    Object& hinge() override { return OvenDoorAnchor; }
    BoxCollider& collider() override { return _OvenDoorCollider; }
    Object& load() override { return muffinDonutGO; }
    void raised() override;
    Routine MuffinTrayToOvenDoorE();
    Routine CanDoorInteractE() override;
};

class Bread_OvenButton : public MachineSwitch {
public:
    static constexpr float kRawScale = 22, kRise = 4;  // of the donuts

    Ref<Object> ProgressParent;  // has a position tween
    Ref<Image> progressFill;
    Ref<LeverMachine> _ovenMachine;
    Ref<Object> _manager;
    std::string CameraMoveInOvenBaking, CameraMoveOutOvenBaking;
    MaterialPtr matDonutBaked;
    std::vector<Ref<Object>> donutsArray;

    Bread_OvenButton() : MachineSwitch(0) {}

private:
    void switched_on() override;
    void switched_off() override;
    Routine CanStopMachineE();
};

// A tray or a loaf pan: its first drag reports that it goes in, and every later one that it comes out.
class Bread_PanEnter : public Component {
public:
    bool canIntract = false;
    bool panInOven = true;  // until the first drag
    Ref<BoxCollider> boxCollider;
    Ref<Object> methodGO;
    std::string OvenOpenToCall, OvenCloseToCall;
    Ref<Object> TrayInHint, TrayOutHint;

    void CanIntract();
    void messages(Messages& m) override { m.add("CanIntract", &Bread_PanEnter::CanIntract); }

private:
    void on_drag() override;
};

class Bread_DonutMachine : public CookerDoor {
public:
    Ref<BoxCollider> _DonutMachineCollider;
    Ref<Object> DonutMachineAnchor;
    Vec3 mouseInitialPos{0};  // screen pixels, at the press
    Vec3 mouseCurrentPos{0};  // and at the latest drag frame
    Ref<MachineSwitch> _donutMachineOnButton;
    Ref<Object> PastryForDonutMachineGO;
    Ref<Object> _manager;
    std::string managerMethodToCall;  // when it is raised after baking

    Routine MuffinTrayToOvenDoorE2() override;

private:
    bool raises(float rise) const override { return rise > kThreshold; }
    bool lowers(float rise) const override { return rise < kThreshold; }
    void note_press() override { mouseInitialPos = lever_pointer(); }
    float travel() override { return lever_travel(mouseInitialPos, mouseCurrentPos); }
    Object& hinge() override { return DonutMachineAnchor; }
    BoxCollider& collider() override { return _DonutMachineCollider; }
    Object& load() override { return PastryForDonutMachineGO; }
    void raised() override;
    Routine PastryBagToDonutE();
    Routine CanDoorInteractE() override;
};

class Bread_DonutMachineButton : public MachineSwitch {
public:
    Ref<LeverMachine> _donutMachine;
    Ref<Object> DonutTimerBG;
    Ref<Image> donutTimerFill;
    MaterialPtr matDonutBaked;
    Ref<ScaleTween> _donutScaleTween;

    Bread_DonutMachineButton() : MachineSwitch(0.5f) {}

private:
    void switched_on() override;
    void switched_off() override { _donutMachine->CanAgainInteract(); }
    Routine CanStopMachineE();
};
