#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/slider.h"
#include "games/burger/sub_scene_manager.h"

class Burger_Patty;
class Burger_StoveBtn;

// Steps the patty scene. Beef and chicken are minced, shaped and fried; a steak goes straight into its pan.
class Burger_PattyManager : public Burger::SubSceneManager {
public:
    enum class PattyType { Beef, Chicken, Steak };

    PattyType _pattyType = PattyType::Beef;
    bool pattySelected = false;
    Ref<Object> fryingCamPos, zoomFryingCamPos, finalPattyCamPos;
    Ref<Object> mincer, plate, mincedBowl, fryigPan, pattyBowl, stoveFryingPan, finalPlatePatty;
    Ref<Object> steakPlate, steakPan, steakRaw, finalSteakPlate, steakFryingPanPos;
    // Each look fades in with its slider, which an animator on the slider's object moves.
    MaterialPtr matFried, matSteakFryig, matCoalBurning;
    Ref<Slider> sliderForFry, sliderForSteak, sliderCoal;
    Ref<Burger_Patty> _burgerPatty;
    Ref<Burger_StoveBtn> _stoveBtn;
    Ref<PositionTween> _tweenPosPattySelection;  // takes the choices away

    void BeefBurger() { select(PattyType::Beef); }
    void ChickenBurger() { select(PattyType::Chicken); }
    void SteakBurger() { select(PattyType::Steak); }
    void ZoomFryingCam();
    void StartFrying();
    void StartSteakFrying();
    void StartCoalBurning();
    void StopCoalBurning();
    void SliderValueChange();
    void SteakSliderValueChange();
    void CoalSliderValueChange();
    void GamePlayEnd();
    void NexButton();

    void messages(Messages& m) override;

private:
    void on_start() override;
    void select(PattyType type);
    Routine clear_choices();
    Routine serve(Ref<Object> pan, Ref<Object> served);

    Routine BurgerSelectedE();
    Routine MeatMincedE();
    Routine SmallPattyTransferedE();
    Routine PattyFriedE();
    Routine SteakSelectedE();
    Routine SteakPattyTransferE();
    Routine SteakFriedE();
};

// One of the three meats on offer.
class Burger_PattySelection : public Component {
public:
    Ref<Burger_PattyManager> _manager;
    std::string methodToCall;

private:
    void on_press() override { _manager->object().send(methodToCall); }
};
