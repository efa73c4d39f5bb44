#pragma once

#include "games/pizza/ingredient_group.h"

// Twice a drag takes its lid off; after that it is dragged to the blender.
class PotForSauce : public DragToPour {
public:
    static constexpr Vec3 kLidOn{0, 0.035f, 0};
    static constexpr Vec3 kLidAside{0.1444f, -0.0398f, 0};  // on the right; the left mirrors it
    static constexpr Pose kPouring{{-13.496f, -0.96f, 12.47f}, {0, 0, 70}};

    bool isFirstTimeClick = true, isSecondTimeClick = false;  // the next drag lifts the lid
    Ref<Object> potCap;
    Ref<Object> pot, potCapParent;  // the lid's parents, on the pot and off it
    Ref<Object> potCapHint, hint2, hintForTransfer;
    Ref<FlourExtraIngredients> _ingredients;
    Ref<MANAGER_PizzaMaking> _manager;

    void CapMoveBackAfterIngredientsDone();
    void CanOpenCapAgain();
    void CanTransferMixture();
    void CapMoveBack();

private:
    void on_start() override { start(StartE()); }
    bool is_armed() const override { return isFirstTimeClick || isSecondTimeClick || canTransferMixture; }
    bool is_target(const Object& other) const override { return other.name == "MixerParent"; }
    void follow() override;
    void let_go() override;
    Routine StartE();
    Routine CapRemoveAgainE();
    Routine CollidedE() override;
};

// A dish of chopped vegetables, which slide off it into the pot.
class SauceIngredient : public GroupedIngredient {
public:
    static constexpr Vec3 kOverPot{-1.31f, 1.74f, -0.315f};

    Ref<Object> itemsToDrop;
    Ref<Object> bowlItems;  // the same, once in the pot

private:
    bool is_target(const Object& other) const override { return other.name == "PotForSauce"; }
    Routine CollidedE() override;
};
