// The dough's way from the bowl, through the stand mixer, to the rolling pin.
#pragma once

#include "engine/physics/collider.h"
#include "games/common/drag_to_drop.h"
#include "games/common/stand_mixer.h"
#include "games/pizza/pizza_manager.h"
#include "games/pizza/uses_pizza_sound.h"

// The manager sets it down at each station; at the last one it is dragged to the pan.
class Bowl : public DragToPour {
public:
    static constexpr float kCounterTop = -4.16f;
    static constexpr Vec3 kByTheBottles{-14.78f, kCounterTop, 12.47f};
    static constexpr Vec3 kBeforeMixer{-21.29f, kCounterTop, 2.65f};
    static constexpr Vec3 kInMixer{-21.06f, -3.83f, 4.77f};
    static constexpr Vec3 kByThePan{14.31f, kCounterTop, 11.91f};
    static constexpr Vec3 kItemsInside{0, 0.59f, 0};
    static constexpr Vec3 kRollingPlace{12.63f, -4.02f, 12.49f};  // of the pan

    Ref<BoxCollider> boxCollider;
    Ref<Object> water, powder, dough;
    Ref<Object> items;  // the parent of the contents, which slides out in the pour
    Ref<Object> pizzaPanDough, pizzaPan;
    Ref<BoxCollider> pizzaPanCollider;
    Ref<Object> doughRoller;

    void EnableCollider() { boxCollider->enable(); }
    void BowlToSaltSugarOil();
    void BowlNearToMachine();
    void BowlToPizzaPan();

private:
    bool is_target(const Object& other) const override { return other.name == "PizzaPan"; }
    void follow() override;
    void drop_on(Object& target) override;
    Routine CollidedE() override;
};

class BlenderMachine : public MixerHead {
public:
    Ref<MANAGER_PizzaMaking> _manager;

    BlenderMachine() : MixerHead({.raise_above = 10, .lower_below = -10, .rearm_delay = 1}) {
        bowlInPos = Bowl::kInMixer;
        bowlOutPos = Bowl::kBeforeMixer;
    }

private:
    void report() override { _manager->object().send("BowlDoughToPizzaPanE"); }
};

class BlenderButton : public MixerSwitch, UsesPizzaSound {
    void sound_motor(bool running) override {
        running ? soundController().PlayFlourMixerSound() : soundController().StopFlourMixerSound();
    }
};

// Flattens the dough on every step of a drag, and rolls the way the finger goes.
class DoughRoller : public Component {
public:
    static constexpr float kRolledWidth = 399;  // the dough's local x scale

    Ref<Object> doughToRoll;
    bool canInteract = false;
    Ref<Object> hintGO;
    Vec3 initialPos{0};
    Ref<MANAGER_PizzaMaking> _manager;

private:
    void on_start() override { start(StartE()); }
    void on_press() override;
    void on_drag() override;
    void on_release() override;
    Routine StartE();
    Routine DoneE();

    Vec2 mouseInitialPos{0};
};
