/*
 * Fits the hinted oven to the pizza. The door runs the baking and reports to the manager, the
 * switch changes its look, and the pan supplies the places it travels between. The base classes
 * call these overrides, so the order of events is kept there.
 */
#pragma once

#include "games/common/hinted_oven.h"
#include "games/pizza/pizza_manager.h"
#include "games/pizza/uses_pizza_sound.h"

class OvenDoor : public HintedOvenDoor, UsesPizzaSound {
public:
    static constexpr Vec3 kCameraClose{-4.04f, -8.72f, 5.94f};
    static constexpr Vec3 kCameraBack{-4.04f, -8.01f, -3.76f};

    Ref<Object> doughBakedOfBakingPan;
    Ref<MANAGER_PizzaMaking> _manager;

private:
    Routine DoorCloseNowBakingE() override;
    void play_door_sound() override { soundController().PlayOvenDoorSound(); }
    void report() override { _manager->object().send("PizzaMadeE"); }
};

class OvenButton : public HintedOvenSwitch {
public:
    void SwitchOffOven() override {
        // The look changes first, then the base class does the rest of the switching off.
        show_look(false);
        HintedOvenSwitch::SwitchOffOven();
    }
};

// Carries the pizza from the rolling pin to the oven, and back to the table.
class PizzaPan : public HintedOvenTray {
public:
    static constexpr Vec3 kToppingPlace{7.09f, -4.02f, -11.67f};
    static constexpr Vec3 kAtOvenMouth{-4.35f, -9.9f, 7.83f};
    // Differs from the oven's mouth only in z, 7.83 against 11.81, so the pan slides straight in.
    static constexpr Vec3 kInOven{-4.35f, -9.9f, 11.81f};
    static constexpr Vec3 kServed{7.17f, -4.02f, -11.67f};

    void ColliderSetForTopping();

private:
    Places places() const override { return {kAtOvenMouth, kInOven, kServed}; }
    void sets_off() override;
};
