#pragma once

#include "engine/animation/clip_player.h"
#include "games/cupcake_pancake/cupcake_manager.h"

// The piping bag: held down in each of the four cups in turn, it rises as the cup fills.
class CupCake_PastryBag : public Component, UsesSound {
public:
    static constexpr float kFullHeight = -0.016f;             // the bag's local y beyond which a cup is full
    static constexpr float kRise = 0.005f, kGrowth = 0.039f;  // for each step of piping
    static constexpr Vec3 kFullCup{1.8f, 1.5f, 1.8f};

    Ref<ClipPlayer> _animation;
    Ref<CupCake_Manager> _cupCakeManager;
    Ref<Object> cupPos1, cupPos2, cupPos3, cupPos4;
    Ref<Object> cupTop;             // the height at which it travels
    std::vector<Ref<Object>> cake;  // the batter in each cup
    Ref<Object> bakingTray;
    bool canFill = false;
    bool isAnimating = false;  // on its way to the next cup
    bool isDone = false;
    int count = 0;  // full cups

    void GetControl();
    void GetControlByPastryBag() { start(GetControlByPastryBagE()); }
    void messages(Messages& m) override;

private:
    void on_press() override;
    void on_release() override;
    Vec3 in_cup(int index) const;
    Routine travel(int from, int to);
    Routine SwitchToCupSelectionE();
    Routine GetControlByPastryBagE();
    Routine CreamFilledE();
    Routine NextCupE();

    bool isDown = false;
};
