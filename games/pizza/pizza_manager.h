/*
 * Declares the component that holds the recipe's stage together with the stations, tools and
 * materials its steps work on. The steps after the first are routines, each taking the recipe one
 * piece further. Tools report back by sending a step's name as a message, and the toppings ask
 * is_topping() before they react.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/material.h"

// Forward declarations, not includes: stove_switch.h includes this header and StoveBtn refers back
// to the manager, so including it here would make a circle.
class Bowl;
class Collander;
class FlourExtraIngredients;
class MixerBtn;
class MixerCap;
class MixerParent;
class OvenDoor;
class PizzaPan;
class PotForSauce;
class StoveBtn;

// Owns the order of the recipe. A tool that has finished names the next step, which takes the camera to its station and
// arms the next tool.
class MANAGER_PizzaMaking : public Component {
public:
    // Coarser than the routines below: the sauce, stove and blender steps share
    // BowlToMixtureMachine, so the state alone does not tell which tool is armed.
    enum class GameState {
        FlourToCollander,
        FlourIntoBowl,
        WaterIntoBowl,
        SaltSugarOilIntoBowl,
        BowlToMixtureMachine,  // until the sauce is on the dough
        BowlMixtureToPizzaPan,
        PizzaMadeNowTopping,
        NowBake,
        BakingDone,
    };

    static constexpr Vec3 kVegetablesGone{-4.73f, -4.139f, 12.83f};
    static constexpr Vec3 kExtrasAtHand{-11.95068f, -3.3f, 9.970215f};
    // Shares z = 12.47 with kPotByJarRim and PotForSauce::kPouring, which lie 2.41 higher; keep
    // the three in step.
    static constexpr Vec3 kPotByBlender{-12.29f, -3.37f, 12.47f};
    static constexpr Vec3 kBlendingPlace{-13.27f, -2.87f, 12.25f};
    static constexpr Vec3 kPanOnTable{6.38f, -4.02f, -11.67f};
    static constexpr Vec3 kJarByPan{9.05f, -3.33f, -11.93f};

    GameState _gameState = GameState::FlourToCollander;

    Ref<Object> anchorCamera;
    Ref<Object> posFlourBagCollander, posFlourBowlCollander, posFlourBowlWaterJug, posBowlSaltSugarOil,
        posFlourBowlToMachine, posDoughToPizzaPan, sauceMaking, posStove, posMixerPot, posSauceToDough, posOven;

    Ref<Collander> _collander;
    Ref<Bowl> _bowl;
    Ref<FlourExtraIngredients> _flourExtraIngredient;
    Ref<PotForSauce> _potForSauce;
    Ref<StoveBtn> _stoveBtn;
    Ref<MixerCap> _mixerCap;
    Ref<MixerBtn> _mixerBtn;
    Ref<MixerParent> _mixerParent;
    Ref<PizzaPan> _pizzaPan;
    Ref<OvenDoor> _ovenDoor;

    Ref<Object> flourBag, waterJug, hintMachineHookUp, flourExtraIngredientsGO, sauceVegiParent,
        sauceExtraIngredientsParent, doughOriginal, doughModified, potForSauce, mixerParent, pizzaPan, sideBarTopping,
        doneBtnTopping, doughUnbaked, gratedCheese, firework, donePopup;
    Ref<Animator> _animOfPotAndMixer, _animCam;

    // Each material has one entry in both texture rows below, so a new topping needs all three.
    MaterialPtr matMashrom, matOlive, matPepperoni, matTomato, matSauce;
    TexturePtr mashromNormal, oliveNormal, pepperoniNormal, tomatoNormal, sauceNormal;
    TexturePtr mashromBaked, oliveBaked, pepperoniBaked, tomatoBaked, sauceBaked;

    // Pieces check this on every update, so leaving the state also freezes those already on the
    // pizza.
    bool is_topping() const { return _gameState == GameState::PizzaMadeNowTopping; }

    void NormalTexture();
    void BakedTexture();
    void ToppingDoneNowBake();
    void DoneButton();
    // PotForSauce and StoveBtn send names such as "PlayMixerAnimationE" as strings, so the
    // compiler will not catch a rename.
    void messages(Messages& m) override;

private:
    void on_start() override;
    void go_to(const Object& station);

    void FlourToCollander();
    Routine FlourToBowlE();
    Routine WaterToBowlE();
    Routine SaltSugarOilIntoBowlE();
    Routine BowlToMachineE();
    Routine BowlDoughToPizzaPanE();
    Routine NowSauceMakingE();
    Routine SauceVegiDoneNowSaltEtcE();
    Routine SauceExtraIngredientsDoneE();
    Routine SauceCookedNowBlendInMixerE();
    Routine MixerCapToOpenE();
    Routine TransferMixtureE();
    Routine PlayMixerAnimationE();
    Routine MixerDoneE();
    Routine SauceTransferedE();
    Routine NowBakeInOvenE();
    Routine PizzaMadeE();
    Routine GamePlayEndE();
};
