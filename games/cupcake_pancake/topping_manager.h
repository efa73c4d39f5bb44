#pragma once

#include "games/cake/decorating_manager.h"

// What the cupcake and pancake managers share: the opening at the scales, the move to the stove, three topping states
// and the end show.
class ToppingManager : public DecoratingManager {
public:
    enum class CakeGameState { Baking, CreamTopping, FruitTopping, TopDecoration };

    CakeGameState _cakeGameState = CakeGameState::Baking;
    Ref<Object> creamSidebar;
    Ref<Object> sugarBox, weightMachine;
    Ref<Object> bowlGO, posBowlForButter;
    Ref<Object> egg1, egg2, stoveHint;
    Ref<Object> camSugarBox, camFryingPan;
    Ref<Object> doneButton, firework, donePopup;

    void CamFryingPan() { start(CamFryingPanE()); }
    void CakeBaked();
    void NextState();
    void PreviousState();
    void GamePlayEnd() { start(GamePlayEndE()); }
    void messages(Messages& m) override;

protected:
    struct Tuning {
        int level;
        float before_stove;  // seconds
        FinalView final_view;
        float before_popup;  // seconds of circling
    };

    explicit ToppingManager(const Tuning& tuning) : tuning_(tuning) {}

    void bring_bar(Ref<Object> go) { start("SidebarAnimE", SidebarAnimE(go)); }

private:
    virtual Routine CakeBakedE() = 0;
    virtual void state_entered(bool forward) = 0;
    virtual void decorating_ended() {}

    void on_start() override;
    Routine CamSugarBoxE();
    Routine CamFryingPanE();
    Routine SidebarAnimE(Ref<Object> go) { return swap_bars(go); }
    Routine TopDecorationToppingE();
    Routine GamePlayEndE();

    Tuning tuning_;
};
