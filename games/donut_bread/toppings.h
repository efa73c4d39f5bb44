// Toppings: an item's picture follows the finger, and the donut under it when it lifts shows that topping.
#pragma once

#include "games/common/moves.h"
#include "games/common/pick_up_item.h"
#include "games/common/ray_picker.h"

// The toppings of one donut, on the second child of its first child.
class Donut_Topping : public Component {
public:
    std::vector<Ref<Object>> items;

    void EnableItem(int index) { show_only(items, index); }
};

// Keeps the held item's picture under the finger. It is a child of the camera.
class Donut_Moveable : public Component {
public:
    std::vector<Ref<Object>> maskBrush;
    int brushInt = 0;

    void EnableMaskBrush() { set_all_active(maskBrush, false); }
    void disableMaskImage() { maskBrush.at(brushInt)->hide(); }
    void messages(Messages& m) override;

private:
    void on_enabled() override;
    void on_settled() override;
};

class Donut_RayCastTopping : public RayPicker {
public:
    int selectCup = 0;
    Ref<Object> _manager;
    std::string methodToCall;

    // Tops the donut under the pointer, and shows its sparkle, which is its second child.
    void ChangeCup();
    Routine DisableLaterE();
    void messages(Messages& m) override { m.add("DisableLaterE", &Donut_RayCastTopping::DisableLaterE); }

private:
    bool is_dish(const Object& object) const override;
    void on_hit() override;
    void on_miss() override { hit.reset(); }
};

class Donut_ToppingSelection : public PickUpItem {
public:
    Ref<Object> moveableMaskBrush;
    Ref<Donut_Moveable> _cupCake_CupCakeMoveable;
    Ref<Donut_RayCastTopping> _cupCakeRayCast;
    std::string keyToCheck;

    void ObjectPointerDown(int index) override;
    void ObjectPointerUp() override;

private:
    void on_start() override { start(VideoShownE()); }
    Routine VideoShownE();
};
