#pragma once

#include "engine/animation/clip_player.h"
#include "games/cake/uses_sound.h"

// One egg of the chain: a drag lifts it over the bowl, a tap cracks it.
class Cake_Egg : public Component, UsesSound {
public:
    Ref<ClipPlayer> _animation;
    Ref<Object> egg, eggShellLeft, eggShellRight;
    bool canUse = false;
    bool pickEgg = false;  // it has been lifted
    bool tapEgg = false;   // it may be cracked now
    bool isLastEgg = false;
    Ref<Object> nextGO;  // the next egg, or the tool that follows the last one

    static constexpr Vec3 kRightShellOpen{0, -0.0191f, -0.0576f};
    static constexpr Vec3 kLeftShellOpen{0, 0.0921f, 0.0354f};
    static constexpr Vec3 kEggInBowl{0.05999f, 0.856f, -0.048f};

    void NextEgg() { canUse = true; }
    void messages(Messages& m) override { m.add("NextEgg", &Cake_Egg::NextEgg); }

private:
    void on_drag() override;
    void on_press() override;
    Routine PickEggE();
    Routine RemoveShellE();
};
