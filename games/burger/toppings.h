// The toppings: an item of the side bar makes a piece, which stays only if it is let go over the burger.
#pragma once

#include "games/burger/burger_manager.h"
#include "games/burger/side_bar_item.h"

namespace Burger {

// Removes itself once its object is laid.
class ToppingPiece : public Component {
public:
    float yPos = 0;  // world
    bool isInCollision = false;
    Ref<Object> parent;   // the stack last touched
    bool canMove = true;  // follows the finger until it is laid

private:
    virtual void laid(BurgerMakingMANAGER& manager) = 0;

    void on_update() override;
    void on_trigger_enter(Object& other) override;
    void on_trigger_exit(Object& other) override;
};

class ToppingItem : public SideBarButton {
public:
    Template itemToInstantiate;
    Ref<Object> parent;
    Ref<BurgerMakingMANAGER> _manager;

private:
    virtual void announce() = 0;
    void picked() override;
};

}  // namespace Burger

// A slice lies where it was let go.
class Burger_ToppingVegies : public Burger::ToppingPiece {
    void laid(BurgerMakingMANAGER& manager) override { manager.TypeLastObjectVegi(); }
};

// A whole layer, which centres itself.
class Burger_ToppingCheeseLettuce : public Burger::ToppingPiece {
public:
    Ref<Object> moveableGO, fixedGO;  // its looks while carried, and when laid

private:
    void laid(BurgerMakingMANAGER& manager) override;
};

class SidebarTopping : public Burger::ToppingItem {
    void announce() override { _manager->TypeVegi(); }
};

class SidebarToppingSpecial : public Burger::ToppingItem {
    void announce() override { _manager->TypeCheese(); }
};
