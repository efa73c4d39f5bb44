#pragma once

#include "engine/animation/clip_player.h"
#include "engine/engine.h"

// One egg of the chain: a touch knocks it on the bowl's rim, and a tap opens it.
class Burger_Egg : public Component {
public:
    static constexpr Vec3 kOnRim{-0.08f, 0.0436f, 0};
    static constexpr Vec3 kRightShellOpen{0, -0.0191f, -0.0576f};
    static constexpr Vec3 kLeftShellOpen{0, 0.0921f, 0.0354f};
    static constexpr Vec3 kEggInBowl{0.05999f, 0.856f, -0.048f};

    Ref<ClipPlayer> _animation;
    Ref<Object> egg, eggShellLeft, eggShellRight;
    Vec3 animPlayPos{0};   // where it waits for the tap
    bool pickEgg = false;  // it has been lifted
    bool tapEgg = false;   // it may be opened now
    bool isLastEgg = false;
    Ref<Object> nextGO;  // the next egg, or the manager
    bool canUse = false;
    Ref<Object> bowl;
    Ref<Object> wholeEgg;  // what stays in the bowl

    void NextEgg() { canUse = true; }
    void messages(Messages& m) override { m.add("NextEgg", &Burger_Egg::NextEgg); }

private:
    void on_drag() override;
    void on_press() override;
    Routine PickEggE();
    Routine RemoveShellE();
};
