#pragma once

#include "content/props/kitchen/power_switch.h"
#include "content/scenes/dough_kitchen/dough_kitchen.h"
#include "games/donut_bread/mixer.h"

inline constexpr float kMixerX = 13;
inline constexpr Vec3 kBowlBesideMixer{kMixerX - 2.3f, 0, 0};
// Far enough back that the raised head keeps whole below the top of the picture.
inline constexpr StationView kMixerView{{kMixerX - .55f, 1.75f, 0}, 5.9f, 24};

// What one run of the mixer works on. It all turns while the motor runs, and the ingredients sink into the dough.
struct MixingPass {
    Object& mixture;
    Object& items;
};

MixingPass add_mixing_pass(Object& bowl);

struct Mixer {
    Object& object;
    Bread_MixerMachine& head;
};

// `dough`, hidden, is under the pass's mixture. The head and the switch are "<name>Head" and "<name>Switch".
Mixer add_mixer(const DoughKitchen& kitchen, const std::string& name, Object& bowl, const MixingPass& pass,
                Object& dough, Tint color);

// Makes a machine's power switch work as `button`, with a hint.
void wire_switch(const DoughKitchen& kitchen, MachineSwitch& button, const PowerSwitch& power);
