/*
 * Declares the manager that ties the donut game together, with the scene objects it moves and the
 * steps it runs. Public methods are entered by message, by button or from other components; those
 * that take time start a private Routine and return at once. Mixing leads to one of three cooking
 * paths, and these meet again in serving, decorating and the end. Each path has its own plate,
 * donuts, slots and counter, which Serving gathers so that one set of serving methods can work on
 * them.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "games/common/recipe_banner.h"

// A forward declaration is enough for the Ref below; a source file that uses the fryer's members
// has to include its header.
class Donut_Fryer;

// Leads the three donut levels: mixing, one of three ways to cook, decorating and boxing. It keeps no step number:
// each tool reports here when it is done, and the next one is armed.
class MANAGER_DonutMaker : public RecipeBanner {
public:
    // Local places that the scene lays its frames round.
    static constexpr float kBannerHeight = 180;
    // Local position given to the egg by ToFirstMixerE once the screen is faded.
    static constexpr Vec3 kEggInBowl{-0.159f, 1.798f, 0.0899f};
    // The two places differ in z alone, so the tray slides straight through the door: -0.52 -
    // (-3.43) = 2.91 units.
    static constexpr Vec3 kTrayInOven{1.72f, 0.8f, -3.43f}, kTrayOutOfOven{1.72f, 0.8f, -0.52f};
    // Where DonutDragEnableToPlate slides the plate as the donuts become draggable.
    static constexpr Vec3 kMachinePlatePlace{-13.36f, 4.22f, -3.4f};
    // The same for the fryer's plate, after the frying timer has run out.
    static constexpr Vec3 kFryerPlatePlace{-9, 4.15f, -4.22f};

    MANAGER_DonutMaker() : RecipeBanner(kBannerHeight) {}

    // The camera and its stations, which share one parent
    Ref<Object> cameraGO;
    // cam_initialTransferPos serves twice: for the mixing bowl, and for the fryer's tray and
    // pastry bag, which is why DeepFryerE hides the bowl.
    Ref<Object> cam_initialTransferPos, camDoughMixerPos, CamPastyBagEmptyPos;
    Ref<Object> oilSprayPos, camOvenBakingPos, camInOvenPos, camOvenBakedTrayPos;
    Ref<Object> cam_DonutMachinePos, cam_Rotate_DonutMachine, cam_fryerPos, cam_fryer_DonePos;
    Ref<Object> camDonutReadyTablePos, cam_box_TablePos, cam_finalPos;

    // Mixing
    Ref<Object> bowlGO, bowlIngredientsPos, bowlDoughMixer;
    Ref<Object> eggGO, flourBag, firstMixer, firstMixerTop, secondMixer, secondMixerTop;
    // cookingPanel is shown when the mixture is in the bag and hidden by whichever cooking path
    // starts.
    Ref<Object> mixtureBowlNew, PastryEmpty, cookingPanel;

    // The oven
    Ref<Object> muffinPan, breadInitialPos, breadBakingInitialPos, breadBakingPos, panAfterBakePos;
    Ref<Object> oilSpray, OvenDoor, ovenCloseHint, DonutsInTrayOvenBaked, timerGO;
    // Browned from sliderLoafBake and reset by on_start. The fryer browns matDonutBaked instead.
    MaterialPtr matLoafBaked;
    Ref<Slider> sliderLoafBake;
    Ref<Animator> _animSliderBaking;

    // The donut machine
    Ref<Object> DonutMachine, donutMachineOpen, DonutMachineCloseHint;

    // The fryer
    Ref<Object> Deep_Fryer_Tray, fryerTrayBakePos, Pastry_ForDeepFry, fryer_Spoon, donutFryerPlate;
    // Its canMove is true from donutBakedNow until the frying timer ends.
    Ref<Donut_Fryer> _dontufryer;
    Ref<Object> FryerTimerBG;
    Ref<ScaleTween> fryerTimerPulse;
    Ref<Image> fryerTimerFill;
    MaterialPtr matDonutBaked;

    // Serving, each in the order oven, machine, fryer
    std::vector<Ref<Object>> Oven_donuts, Machine_donuts, Fryer_donuts;
    // The names do not follow the paths: _boxColliderDonut belongs to the machine and plain
    // _boxCollider to the fryer.
    std::vector<Ref<BoxCollider>> _boxColliderOven, _boxColliderDonut, _boxCollider;
    std::vector<Vec3> donutsArrayPos_Oven, donutsArrayPos_Machine, donutsArrayPos_Fryer;
    // plateDonutsParent is the machine's plate, as DonutMachineOnTableE shows.
    Ref<Object> plateOvenParent, plateDonutsParent, platefryerParent;
    Ref<Object> initialDonutParent, initialDonutMachineParent, initialfryerDonutParent;
    // Plain count is the fryer's. Serving refers to one of these, so the tally lasts from one
    // donut to the next.
    int countOven = 0, countDonutMachine = 0, count = 0;
    bool donutStartMoveToPlate = false;  // one donut travels at a time
    Ref<Object> finalDonutPlate;

    // Decorating and the end
    Ref<Object> donutTextureSidebar, sideBarTextures, sideBarSprinkles, sideBarbox;
    Ref<Object> doneToppingButton, doneSprinkleButton, doneBoxButton, GameEndBtn;
    // chefEnable needs an entry for each index that GameplayEndE may draw, because at() throws on
    // a missing one.
    std::vector<Ref<Object>> plateDonutParticles, chefEnable;
    Ref<Object> doneParent, finalParticle;

    void messages(Messages& m) override;

    // Mixing: donut_maker.cpp
    void ButterTransferd();
    void InitialIngredientsTransfered();
    // The handler returns at once and the work goes on in the Routine, so the sender is not held
    // up by its waits.
    void ButterEggBlended() { start(ButterEggBlendedE()); }
    void AllIngredientsTransfered();
    void DonutMixtureBlended() { start(DonutMixtureBlendedE()); }
    void MixtureTransferDone() { start(MixtureTransferDoneE()); }
    // Single steps cannot be undone; starting over means loading the whole scene again.
    void RestartButton() { load_scene(active_scene_name()); }

    // These prompts show text and arm nothing, so the caller must enable the tool itself. The
    // numbers are the seconds before the text appears and the seconds it stays: here 0.1 and 2.
    void AddFlourMethod() { banner("Lets add some flour in the Bowl", 0.1f, 2); }
    void AddSugarMethod() { banner("Lets add some sugar in the Bowl", 0.1f, 2); }
    void AddBakingPowderMethod() { banner("Lets add some bakingPowder in the Bowl", 0.1f, 2); }
    void AddMilkMethod() { banner("Lets put milk in the Bowl", 0.1f, 2); }
    void AddMixtureMethod() { banner("Lets blended mixture transfer in the pastry bag", 0.1f, 3); }
    void OilLayerMethod() { banner("Lets spread thin oil layer on the tray", 0.5f, 3); }
    void pastryForDonutMethod() { banner("Lets use pastry bag for making Donut", 0.5f, 3); }
    void DonutTransferInFryerMethod() { banner("Now use spoon to drop Donuts for Fry", 0.5f, 3); }
    void DonutTransferToPlateMethod() { banner("Now put Donuts On Plate", 0.5f, 3); }
    void AddFlavoursOnDonutMethod() { banner("lets add flavours to donuts", 0.5f, 3); }
    void AddToppingsOnDonutMethod() { banner("lets add toppings to donuts", 0.5f, 3); }
    void SelectBoxForDonutMethod() { banner("lets select any box for donuts", 0.5f, 3); }
    void DonutTransferToBoxMethod() { banner("Now put Donuts On Box", 0.5f, 3); }

    // Cooking: donut_maker_cooking.cpp
    void oven_Cooking();
    void GreaseLoafPan() { start(GreaseLoafPanE()); }
    // A second way into the oven path, by message and without the button sound of oven_Cooking.
    void DonutDoughMade() { GreaseLoafPan(); }
    // Bound to its message as a Routine, with no plain method in front of it as Baking has.
    Routine OilSprayedE();
    void Baking() { start(BakingE()); }
    void MuffinDonutTrayInAnimDone();
    void MuffinDonutTrayOutAnimDone();
    void CameraMoveInOven() { glide_to(camInOvenPos); }
    void CameraMoveOutOven() { glide_to(camOvenBakingPos); }
    void BakingDone() { start(BakingDoneE()); }
    // Bakes the tray by the clock, without door or switch.
    Routine StartBakingE();
    // Passes the slider's value on as the browning, without scaling it.
    void LoafBakeSliderValueChange();

    void DonutMachine_Cooking();
    void DonutMachineBaking();
    Routine DonutMachineBakingE();
    void cameraRotateOnDonutMachine() { glide_to(cam_Rotate_DonutMachine); }
    void DonutDragEnableToPlate();
    Routine BakingDoneDonutMachineE();

    void deepFryer_Cooking();
    void Ready_ForFry() { start(ReadyForFryerE()); }
    // Starts the frying, in spite of its name; the plate comes out when the timer has ended.
    void donutBakedNow();

    // Serving: donut_maker_serving.cpp
    void donutMoveOvenPlateAnim(Object& donut) { start(donutMoveOvenPlateAnimE(donut)); }
    void donutMoveMachinePlateAnim(Object& donut) { start(donutMoveMachinePlateAnimE(donut)); }
    void donutMoveOutAnim(Object& donut) { start(donutMoveOutE(donut)); }
    // Takes the fryer's plate, though the name sounds general.
    void DonutMoveToTable() { start(DonutOnTableE()); }

    // Decorating: donut_maker_decorating.cpp
    void ToppingFlavour();
    void DoneToppingButtonAppear() { doneToppingButton->show(); }
    void TexturedoneBtnPress();
    void SprinklesDoneAppear();
    void SprinkleDoneBtnPress();
    void DoneTextureTopping();
    void BoxDoneAppear() { doneBoxButton->show(); }
    void boxDoneBtnPress();
    void GameplayEnd();

private:
    // One cooking path's plate and donuts.
    struct Serving {
        // References to the manager's own members, so a Serving is cheap to copy but must not
        // outlive the manager.
        Object &plate, &origin;
        const std::vector<Vec3>& slots;
        // A reference, because a plain int would count in the copy and leave the manager's tally
        // at its old value.
        int& served;
        const std::vector<Ref<Object>>& donuts;
        const std::vector<Ref<BoxCollider>>& colliders;
        Routine (MANAGER_DonutMaker::*on_table)();  // when the plate is full
    };

    void on_start() override;
    // The text is moved into the routine, which therefore owns it during the delay and needs
    // nothing from the caller.
    void banner(std::string text, float delay, float stay) { start(RecipeTextE(std::move(text), delay, stay)); }
    // Cuts behind a fade that the caller must clear, while glide_to moves the camera in plain view
    // for half a second.
    void cut_to(Object& station);
    void glide_to(Object& station);

    Routine StartGameplay();
    Routine ToFirstMixerE();
    Routine ButterEggBlendedE();
    Routine ToSecondMixerE();
    Routine DonutMixtureBlendedE();
    Routine MixtureTransferDoneE();

    Routine GreaseLoafPanE();
    Routine BakingE();
    Routine BakingDoneE();
    Routine DonutMachineE();
    Routine DeepFryerE();
    Routine ReadyForFryerE();
    Routine donutBakedE();

    void take_onto_plate(const Serving& serving, Object& donut);
    // Takes both arguments by value: a coroutine runs on after its caller returns, and a reference
    // to the caller's Serving could dangle by then.
    Routine slide_into_slot(Serving serving, Ref<Object> donut);
    Routine donutMoveOvenPlateAnimE(Ref<Object> donut);
    Routine donutMoveMachinePlateAnimE(Ref<Object> donut);
    Routine donutMoveOutE(Ref<Object> donut);
    void count_served(const Serving& serving);
    // Fixes the plate so that the three routines take no argument, the form that Serving::on_table
    // requires.
    Routine DonutOvenOnTableE() { return take_to_table(plateOvenParent); }
    Routine DonutMachineOnTableE() { return take_to_table(plateDonutsParent); }
    Routine DonutOnTableE() { return take_to_table(platefryerParent); }
    Routine take_to_table(Ref<Object> plate);

    Routine disablePlateParticles();
    Routine GameplayEndE();
};
