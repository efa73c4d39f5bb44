#pragma once

#include "games/cake/decorating_manager.h"

// Takes over when the cake is out of the oven: steps through the decorations and plays the end show.
class Cake_Manager : public DecoratingManager {
public:
    enum class CakeGameState { Baking, Masking, FruitTopping, UpperTopping, SideTopping, TopDecoration };

    CakeGameState _cakeGameState = CakeGameState::Baking;
    Ref<Object> rayCastToCakeGO;
    Ref<Object> maskingSidebar, fruitToppingSideBar, upperToppingSideBar, sideToppingSideBar, topDecorationSideBar;
    Ref<Object> cakeParent, bakingPan;
    Ref<Object> fireWorkGO, doneBtn, finalPopup;
    Ref<Object> cameraRotate;  // while it is active, a drag turns the cake or tilts the camera
    Ref<TweenComponent> _tweenRotOfCake;

    void CakeBaked();
    void NextState();
    void PreviousState();
    void GameplayEnd();

private:
    void on_start() override;
    std::vector<Ref<Object>> side_bars() const override;
    void step_state(int direction);
    Routine CakeBakedE();
    Routine SidebarAnimE(Ref<Object> go);
    Routine GamePlayEndE();
};

// Shows the flavour that was chosen for this visit.
class CategorySelect : public Component {
public:
    Ref<Object> choclateCategory1, caramelCategory2, cherryCategory3;

private:
    void on_start() override;
};
