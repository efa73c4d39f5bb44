#pragma once

#include "games/cake/frying_pan.h"
#include "games/common/two_press_switch.h"

// The stove's knob: the first press brings the pan and the spoon, the second sends the pan to the bowl.
class Cake_StoveIgnitor : public TwoPressSwitch, UsesSound {
public:
    Ref<Object> fireFlameGO;
    Ref<Object> fryingPanGO;
    Ref<Object> woodenSpoon;    // the chocolate goes round with this once the pan has arrived
    Ref<Object> spoonRefrence;  // the spoon with its pivot
    Ref<Object> chocolateCube;
    Ref<Cake_FryingPan> _cakeFryingPan;
    bool hintAtStart = false;
    Ref<Object> stoveHint;

    static constexpr Vec3 kPanOnStove{1.254f, -0.273f, 9.055f};

private:
    void on_start() override;
    void on_press() override;
    Routine stoveHintAnimE();
    Routine FryingPanAnimE();
};
