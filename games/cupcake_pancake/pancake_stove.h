// Frying the pancake: the pan leads the way to the stove, and the knob does the rest.
#pragma once

#include "games/cake/uses_sound.h"
#include "games/common/two_press_switch.h"

class PanCake_StoveIgnitor : public TwoPressSwitch, UsesSound {
public:
    bool canControl = false;  // until the pan has come to its station
    Ref<Object> fireFlameGO;
    Ref<Object> panCakePanGO, panPosOnStove;
    Ref<Object> manager;
    Ref<Object> stoveHint;

    bool is_lit() const { return is_lit_; }

private:
    void on_press() override;
    Routine FryingPanAnimE();

    bool is_lit_ = false;
};

class PanCakeFryingPan : public Component {
public:
    Ref<Object> cameraGO, stovePos;
    Ref<PanCake_StoveIgnitor> _panCakeStoveIgnitor;
    Ref<Object> panCake;
    Ref<Object> toppingPos;

    void GetControl() { start(ForStovePosE()); }
    void StartBaking() { start(StartBakingE()); }
    void moveToTopping() { start("moveToToppingE", moveToToppingE()); }
    void messages(Messages& m) override;

private:
    Routine ForStovePosE();
    Routine StartBakingE();
    Routine moveToToppingE();
};
