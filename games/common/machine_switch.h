#pragma once

#include "engine/physics/collider.h"
#include "engine/render/material.h"

// The switch of a lever machine: armed by the lever, pressed on, and pressed off once the run is over. A member starts
// its run in `switched_on` and ends that with `await_press`; in `switched_off` it hands back to the lever.
class MachineSwitch : public Component {
public:
    Ref<Object> blenderButtonHint;
    MaterialPtr _matOfButton;
    TexturePtr texBtnOff, texBtnOn;
    Ref<BoxCollider> boxCollider;
    bool canInteract = false;
    bool isMachineRunning = false;

    void CanInteract() { start(CanInteractE()); }
    void messages(Messages& m) override { m.add("CanInteract", &MachineSwitch::CanInteract); }

protected:
    explicit MachineSwitch(float arming_delay) : arming_delay_(arming_delay) {}

    virtual void switched_on() = 0;
    virtual void switched_off() = 0;
    void await_press();

private:
    void on_press() override;
    Routine CanInteractE();

    float arming_delay_;
};
