// The stand mixer of the donuts and the bread.
#pragma once

#include "games/common/stand_mixer.h"
#include "games/donut_bread/kitchen_steps.h"

// A finger that does not move raises the head too.
class Bread_MixerMachine : public MixerHead {
public:
    Ref<Object> _manager;
    std::string managerMethodToCall;

    Bread_MixerMachine() : MixerHead({.raise_above = -4, .raised_roll = -30}) {}

private:
    void report() override { _manager->send(managerMethodToCall); }
    void note_press() override { mouseInitialPos = lever_pointer(); }
    float travel() override { return lever_travel(mouseInitialPos, mouseCurrentPos); }

    Vec3 mouseInitialPos{0};  // screen pixels, at the press
    Vec3 mouseCurrentPos{0};  // and at the latest drag frame
};

class Bread_MixerButton : public MixerSwitch {
    void sound_motor(bool running) override {
        running ? donut_sounds().PlayMixtureMachineSound() : donut_sounds().StopMixtureMachineSound();
    }
};
