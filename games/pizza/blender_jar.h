// The blender that purees the sauce: its lid, its switch, and the jar that pours onto the dough.
#pragma once

#include "engine/tween/tween_component.h"
#include "games/common/drag_to_drop.h"
#include "games/common/two_press_switch.h"
#include "games/pizza/pizza_manager.h"
#include "games/pizza/uses_pizza_sound.h"

class MixerCap : public Component {
public:
    static constexpr Vec3 kOn{0.0033f, 0.0747f, 0};
    static constexpr Vec3 kAside{0.134f, -0.071f, 0};

    bool isFirstTimeClick = false;  // the next drag takes it off
    Ref<Object> hint;
    Ref<Object> cap, bottom;  // the lid's look and the blender's base
    Ref<Object> sauce;
    Ref<MANAGER_PizzaMaking> _manager;

    void CanIntract();
    void MoveBackCap();
    // Sets the lid aside again, which shows the blended sauce.
    void PutBackCap() { start(PutBackCapE()); }
    void DisableCapAndBottom();

private:
    void on_drag() override;
    Routine PutBackCapE();
};

class MixerBtn : public TwoPressSwitch, UsesPizzaSound {
public:
    Ref<Object> hintGO;
    Ref<RotationTween> _tweenRot;  // of the blades
    Ref<MANAGER_PizzaMaking> _manager;

    void CanInteract();

private:
    void on_press() override;
    Routine MixerBlenderE();
};

class MixerParent : public DragToPour, UsesPizzaSound {
public:
    Ref<Object> sauce, doughSauce, sauceParticle;
    Ref<MANAGER_PizzaMaking> _manager;

private:
    bool is_target(const Object& other) const override { return other.name == "PizzaPan"; }
    Routine CollidedE() override;
};
