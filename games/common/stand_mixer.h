// The stand mixer: head up, bowl in, head down, switch on and off, head up, bowl out, head down, report.
#pragma once

#include "engine/tween/tween_component.h"
#include "games/common/lever_machine.h"
#include "games/common/machine_switch.h"

// A member gives its tuning and its report. One whose bowl places are fixed sets them in its constructor.
class MixerHead : public LeverMachine {
public:
    Ref<BoxCollider> _blenderCollider;
    Ref<Object> blenderAnchor;
    Ref<MachineSwitch> _blenderButton;
    Ref<Object> bowlGO;
    Vec3 bowlInPos{0}, bowlOutPos{0};

protected:
    struct Tuning {
        float raise_above = 4;  // pixels from the press, upwards
        float lower_below = -4;
        float raised_roll = 30;
        float rearm_delay = 0.3f;  // after the switch is turned off
    };

    explicit MixerHead(const Tuning& tuning) : tuning_(tuning) {}
    virtual void report() = 0;

private:
    bool raises(float rise) const override { return rise > tuning_.raise_above; }
    bool lowers(float rise) const override { return rise < tuning_.lower_below; }
    void raised() override;
    void lowered() override;
    Routine CanAgainInteractE() override;
    Routine BowlInE() { return move_bowl(0.5f, bowlInPos); }
    Routine BowlOutE() { return move_bowl(1, bowlOutPos); }
    Routine move_bowl(float delay, Vec3 place);

    Tuning tuning_;
};

// A member gives the motor's sound.
class MixerSwitch : public MachineSwitch {
public:
    Ref<LeverMachine> _blenderMachine;
    Ref<RotationTween> _tweenRotOfMotor, _tweenRotOfBowlMixture;
    Ref<ScaleTween> _scaleTweenOfBowlItems;  // optional: shrinks the unmixed ingredients, which are then hidden
    Ref<Object> doughMadeGO;

protected:
    MixerSwitch() : MachineSwitch(1) {}
    virtual void sound_motor(bool running) = 0;

private:
    void switched_on() override;
    void switched_off() override;
    void run_motor(bool running);
    Routine CanStopMachineE();
};
