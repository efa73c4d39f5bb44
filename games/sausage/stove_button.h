#pragma once

#include "games/common/two_press_switch.h"

namespace susuage {

// The stove's knob. The manager allows each of its two presses, and hears of both.
class Sausage_StoveBtn : public TwoPressSwitch {
public:
    Ref<Object> _manager;
    Ref<Object> potSteamParticle;

    Sausage_StoveBtn() { canIgniteOn = false; }
    void CanIntract() { start(CanIntractE()); }
    void CanStoveOff() { canIgniteOff = true; }

private:
    void on_start() override { show_look(false); }
    void on_press() override;
    Routine CanIntractE();
};

}  // namespace susuage
