// Dragging a liner, a topping or a syrup from a side bar onto the food. The follower and the picker share one object,
// which an item shows for as long as it is held.
#pragma once

#include "games/common/finger_follower.h"
#include "games/common/pick_up_item.h"
#include "games/common/ray_picker.h"
#include "games/cupcake_pancake/cupcake_manager.h"
#include "games/cupcake_pancake/pancake_manager.h"

// Leaves its object shown when the finger lifts: the item or the picker hides it.
class CupCake_CupCakeMoveable : public FingerFollower {
    void let_go() override {}
};

// The layers: each shows one of its variants.

class CupCake_CupCakeSelect : public Component {
public:
    std::vector<Ref<Object>> cups;
    Ref<CupCake_Manager> _cupCakeManager;
    bool isChangedOnce = false;

    void EnableCup(int cupCake);
};

class CupCake_Topping : public Component {
public:
    std::vector<Ref<Object>> items;

    void EnableItem(int changeItem);
};

class PanCake_LiquidTopping : public Component {
public:
    std::vector<Ref<Object>> toppings;
    Ref<PanCake_Manager> _panCakeManager;
    bool isChangedOnce = false;

    void EnableTopping(int topping);
};

// The pickers: each finds the food under the finger by its tag, and applies the item to it.

class ToppingPicker : public RayPicker {
public:
    int selectCup = 0;  // the item that is held

    // A new item is held: the last drop must not hide the picker under it.
    void take(int index);

protected:
    // Applies the item, and hides the picker a second later.
    void drop();

private:
    virtual void apply(Object& food) = 0;

    void on_hit() override;
    Routine DisableLaterE();
};

class CupPicker : public ToppingPicker {
public:
    void ChangeCup() { drop(); }

private:
    bool is_dish(const Object& object) const override { return object.tag == "CupCake"; }
    // An item let go over empty space does not land on the cup that it last passed.
    void on_miss() override { canDraw = false; }
};

class CupCake_RayCast : public CupPicker {
    void apply(Object& food) override { food.require<CupCake_CupCakeSelect>().EnableCup(selectCup); }
};

class CupCake_RayCastTopping : public CupPicker {
public:
    int childIndex = 0;  // the layer, among the children of the cupcake's "AfterBaking"

private:
    void apply(Object& food) override;
};

class PanCake_RayCastTopping : public ToppingPicker {
public:
    Ref<PanCake_LiquidTopping> _panCakeLiquidTopping;

    void ChangeItem() { drop(); }

private:
    bool is_dish(const Object& object) const override { return object.tag == "PanCakeBowl"; }
    void apply(Object&) override { _panCakeLiquidTopping->EnableTopping(selectCup); }
};

// The items on the bars.

class ToppingItem : public PickUpItem, protected UsesSound {
public:
    Ref<Object> moveableMaskBrush;
    Ref<CupCake_CupCakeMoveable> _cupCake_CupCakeMoveable;

    void ObjectPointerDown(int setTex) override;
    void ObjectPointerUp() override;

private:
    virtual ToppingPicker& picker() = 0;
    virtual void landed() = 0;
    virtual void missed() { soundController().PlayToolEndSound(); }
};

class CupCake_CupSelection : public ToppingItem {
public:
    Ref<CupCake_RayCast> _cupCakeRayCast;

private:
    ToppingPicker& picker() override { return *_cupCakeRayCast; }
    void landed() override { _cupCakeRayCast->ChangeCup(); }
};

class CupCake_ToppingSelection : public ToppingItem {
public:
    Ref<CupCake_RayCastTopping> _cupCakeRayCast;

private:
    ToppingPicker& picker() override { return *_cupCakeRayCast; }
    void landed() override { _cupCakeRayCast->ChangeCup(); }
    void missed() override {}
};

class PanCake_ToppingCanvas : public ToppingItem {
public:
    Ref<PanCake_RayCastTopping> _panCakeRayCastTopping;

private:
    ToppingPicker& picker() override { return *_panCakeRayCastTopping; }
    void landed() override { _panCakeRayCastTopping->ChangeItem(); }
};
