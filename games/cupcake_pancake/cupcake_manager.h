/*
 * Declares the manager that takes the cupcakes through liners, filling and baking, and then
 * supplies its base with the side bars for the topping states.
 */
#pragma once

#include "games/cupcake_pancake/topping_manager.h"

class CupCake_Manager : public ToppingManager {
public:
    // The filling starts when `cupSelected` reaches this number.
    static constexpr int kCups = 4;
    static constexpr Vec3 kTrayOnTable{9.17f, -0.351f, 0.02f};

    CupCake_Manager();

    Ref<Object> fruitToppingSideBar, topDecorationSideBar;
    Ref<Object> cupSelectSideBar;
    Ref<Object> camCupSelection, camPastryBagToCup;
    Ref<Object> bakingTray, pastryBag;
    int cupSelected = 0;  // cups that have a liner

    void CupCakeSelection() { start(CupCakeSelectionE()); }
    void CupCakeSelected();

private:
    // `state_entered` uses the state's value less one as an index into this list.
    std::vector<Ref<Object>> side_bars() const override;
    void state_entered(bool forward) override;
    Routine CupCakeSelectionE();
    Routine NowFillCupWithMixtureE();
    Routine CakeBakedE() override;
};
