#pragma once

#include "engine/animation/clip_player.h"
#include "engine/engine.h"

// The donuts' egg: one tap cracks it. It stays in the bowl, and its shell leaves.
class BAKERY_Cake_Egg : public Component {
public:
    bool canIntract = false;
    Vec3 initialPos{0};
    Vec3 moveAwayPos{0};  // of the shell
    Ref<Object> bowlEggParent, eggShell;
    Ref<ClipPlayer> _animation;
    Ref<Object> methodGO, soundGO, _managerDonut;
    std::string methodToCall, soundOnMethod, ItemTextMethod;

    void CanIntract();
    void messages(Messages& m) override { m.add("CanIntract", &BAKERY_Cake_Egg::CanIntract); }

private:
    void on_press() override;
    Routine ToolEndedE();
};
