// The items of the cake's five side bars, and what follows the finger while one is held.
#pragma once

#include "games/cake/cake_layers.h"
#include "games/cake/mask_painting.h"
#include "games/common/finger_follower.h"
#include "games/common/pick_up_item.h"

class Cake_MoveableMaskBrush : public FingerFollower {};
class Cake_UpperTextureTopping : public FingerFollower {};

// While an item is held, the drag turns neither the cake nor the camera.
class CakeBarItem : public PickUpItem, protected UsesSound {
public:
    Ref<Object> cakeCameraRotate;

protected:
    void set_held(bool held);
};

class Cake_SidebarMaskBrush : public CakeBarItem {
public:
    Ref<Object> moveableMaskBrush;
    Ref<MaskCursor> _maskCursor;
    Ref<Cake_MoveableMaskBrush> _cakeMoveableMaskBrush;

    void ObjectPointerDown(int i) override;
    void ObjectPointerUp() override;
};

class Cake_FruitToppingDecoration : public CakeBarItem {
public:
    Template fruitGO;
    Ref<Object> instantiateParent;

    void ObjectPointerDown(int setTex) override;
    void ObjectPointerUp() override { set_held(false); }
};

// An item that is applied by letting go of it over the cake.
class CakeDropItem : public CakeBarItem {
public:
    Ref<Object> moveableMaskBrush;
    Ref<RayCastToCake> _rayCastToCake;
    Ref<Cake_UpperTextureTopping> _cakeUpperTextureTopping;

    void ObjectPointerDown(int setTex) override;
    void ObjectPointerUp() override;

private:
    virtual void choose(int index) = 0;
    virtual void apply() = 0;
};

class Cake_SidebarUpperTopping : public CakeDropItem {
public:
    Ref<Cake_TopTextureChange> _cakeTopTextureChange;
    Ref<Object> toppingGO;

    void FirstTimeChangeTexture() { _cakeTopTextureChange->ChangeUpperToppingTexture(); }

private:
    void choose(int index) override;
    void apply() override;

    bool firstTimeChange = true;
};

class Cake_SidebarSideTopping : public CakeDropItem {
public:
    Ref<Cake_SideToppingTextureChange> _cakeSideToppingTextureChange;
    Ref<Object> toppingGO;

private:
    void choose(int index) override;
    void apply() override;
};

class Cake_TopDecoration : public CakeDropItem {
public:
    Ref<Cake_Decoration> _cakeDecoration;

private:
    void choose(int index) override { decoration = index; }
    void apply() override { _cakeDecoration->SetDecoration(decoration); }

    int decoration = 0;
};
