// What the playthroughs do not reach: refused touches, and the entry points that the scenes leave unbound.
#include "content/scenes/bread/bread_scene.h"
#include "content/scenes/donut/donut_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "games/donut_bread/carried_donuts.h"
#include "games/donut_bread/cookers.h"
#include "games/donut_bread/donut_maker.h"
#include "games/donut_bread/flavours.h"
#include "games/donut_bread/fryer_tools.h"
#include "games/donut_bread/gameplay_selection.h"
#include "games/donut_bread/kitchen_steps.h"
#include "games/donut_bread/pour_tools.h"
#include "games/donut_bread/pouring_bowls.h"
#include "games/donut_bread/toppings.h"
#include "games/donut_bread/tray_tools.h"
#include "shell/my_constants.h"
#include "shell/my_utils.h"
#include "tests/support/engine_test.h"

namespace {

// Builds the donut scene and runs it for 3.1 seconds, by which time the opening is over and the
// butter can be carried. Tests then skip ahead by calling the manager or sending it messages, and
// show by hand the objects that the skipped steps would have brought out.
class DonutKitchen : public EngineTest {
protected:
    DonutKitchen() {
        build_donuts(scene);
        run(3.1f);
        manager = find_first<MANAGER_DonutMaker>();
    }

    Object& named(const char* name) { return *scene.find_child(name); }
    // Sends the manager a message by name and then lets time run. With no wait given, the caller
    // sees the state right after the message.
    void tell(const char* message, float wait = 0) {
        manager->object().send(message);
        run(wait);
    }
    // Compares exactly, so the camera must have arrived and not merely be close.
    bool camera_is_at(const Object& station) const { return manager->cameraGO->position() == station.position(); }
    void drag_item(const char* item, Vec2 to) {
        press(canvas_to_screen(named(item).position()));
        drag(to);
        // The item gets two steps over the target before the finger lifts, and one more step after
        // that for the drop to take effect.
        step(2);
        release();
        step();
    }
    void open_flavours() {
        manager->DonutMoveToTable();
        run(2.3f);
    }

    Object& scene = add_object("Scene");
    Ref<MANAGER_DonutMaker> manager;
};

TEST_F(DonutKitchen, ARefusedDonutNeitherMovesNorFreesTheOthers) {
    manager->DonutMachine_Cooking();
    run(1.6f);
    // The lid's collider is switched off so that touches reach the donuts and not the lid.
    manager->donutMachineOpen->require<BoxCollider>().disable();
    tell("DonutDragEnableToPlate", 0.6f);
    Object &first = manager->Machine_donuts[0], &second = manager->Machine_donuts[4];
    const Vec3 resting = second.position();

    // A tap is enough to send the first donut sliding home, and donutStartMoveToPlate stays set
    // until it is there. The drag on the second falls within that time and must be refused.
    tap(on_screen(first));
    press(on_screen(second));
    drag(on_screen(second) + Vec2(60, 0));
    step();
    EXPECT_TRUE(is_near(second.position(), resting)) << "the first is still sliding home";
    release();
    run(0.1f);
    while (manager->donutStartMoveToPlate) step();

    press(on_screen(first));
    // Held for half a second, so that anything the refused release had left running would have
    // acted by now.
    run(0.5f);
    EXPECT_TRUE(manager->donutStartMoveToPlate) << "the refused release must not free the donuts under this finger";
    drag(on_screen(manager->plateDonutsParent));
    step(3);
    release();
    // The one donut that was properly carried is counted and lies in the first slot of the plate,
    // and the others are free again.
    run(1.3f);
    EXPECT_EQ(manager->countDonutMachine, 1);
    EXPECT_TRUE(is_near(first.local_position(), manager->donutsArrayPos_Machine[0]));
    EXPECT_FALSE(manager->donutStartMoveToPlate);
}

TEST_F(DonutKitchen, TheBatterBowlIsArmedOnlyOnceTheBagHasPlacedIt) {
    const auto& bowl = manager->mixtureBowlNew->require<Donut_Mixture_Bowl>();
    // The bowl is still closed to touches 0.7 seconds after the bag has opened and ready 0.2
    // seconds later, so arming falls between the two. By then it must not have counted its own
    // arrival as a pour.
    tell("DonutMixtureBlended", 0.7f + Bread_Pastry_Empty::kSecondsToOpen);
    EXPECT_FALSE(bowl.canTransferMixture);
    run(0.2f);
    EXPECT_TRUE(bowl.canTransferMixture);
    EXPECT_FALSE(bowl.isCollided);
}

TEST_F(DonutKitchen, TheCookingPanelOpensWithoutAFlashAndTheCutStaysDark) {
    const Image& fade = Fade::_instance->object().require<Image>();
    tell("MixtureTransferDone");
    while (!manager->cookingPanel->is_shown()) step();
    // When the panel appears the fade is either off or almost clear. Only 0.8 seconds later is it
    // fully dark, and the camera has changed place under it.
    EXPECT_TRUE(!fade.is_live() || fade.fade_alpha() < 0.1f);
    run(0.8f);
    EXPECT_TRUE(fade.is_live() && fade.fade_alpha() == 1);
    EXPECT_TRUE(camera_is_at(manager->oilSprayPos)) << "the oven is the path until the hub chooses";

    auto& selection = manager->cookingPanel->require<gameplay_selection>();
    // Choosing the machine also undoes the choice of the oven: its popup goes back to the simple
    // picture and its select button is hidden.
    selection.donutMachine_select();
    EXPECT_EQ(selection.ovenPopup->sprite, selection.simplePopup);
    EXPECT_FALSE(selection.ovenSelectBtn->is_shown());
    EXPECT_TRUE(selection.DonutMachineSelectBtn->is_shown());
}

TEST_F(DonutKitchen, APressOnABagThatIsSlidingInStillPipesOverTheMould) {
    manager->deepFryer_Cooking();
    run(1.5f + 0.42f);
    auto& bag = manager->Pastry_ForDeepFry->require<PipingBag>();
    // The bag must still be moving here, or the tap below would prove nothing about a press during
    // the slide.
    ASSERT_TRUE(is_tweening(bag.object()));
    tap(on_screen(bag.object()) + Vec2(50, 80));
    run(0.6f);
    // The x and z are those of the bag's proper place, not of the point where the tap caught it,
    // and the height is that of a press.
    EXPECT_TRUE(is_near(bag.object().local_position(), {bag.initialPos.x, bag.press_height, bag.initialPos.z}));
}

TEST_F(DonutKitchen, TheTrayCanBeBakedByTheClock) {
    tell("DonutDoughMade", 1.6f);
    // No finger is used: the message alone carries the pan into the oven and then bakes it. Two
    // seconds later the baked look is fully opaque and the donuts can be picked up.
    tell("StartBakingE", 5.9f);
    EXPECT_TRUE(is_near(manager->muffinPan->position(), manager->breadBakingPos->position()));
    run(2);
    EXPECT_FLOAT_EQ(manager->matLoafBaked->color.a, 1);
    EXPECT_TRUE(manager->Oven_donuts[5]->require<CarriedDonut>().canIntract);
}

TEST_F(DonutKitchen, TheOvenDoorOpensOnlyOnceTheFingerIsMoreThanFourPixelsDown) {
    auto& door = manager->OvenDoor->require<Bread_OvenMachine>();
    manager->muffinPan->show();
    manager->Baking();
    run(1);
    ASSERT_TRUE(door.canIntract);
    const Vec2 at = on_screen(door.object());
    press(at);
    // All three offsets belong to one press and are measured from its starting point. Exactly 4
    // pixels must not open the door, and 6 must.
    for (float down : {0.f, 4.f, 6.f}) {
        drag(at - Vec2(0, down));  // screen y grows upwards
        step();
        EXPECT_EQ(door.mouseInitialPos.y - door.mouseCurrentPos.y, down);
        EXPECT_EQ(door.isHookedUp, down > 4);
    }
    release();
}

TEST_F(DonutKitchen, TheOvenDoorCanFetchItsTrayByMessage) {
    auto& door = manager->OvenDoor->require<Bread_OvenMachine>();
    door.muffinDonutGO->show();
    // The message brings the tray to TrayInPos, after which the door is armed and shows its hint
    // for closing.
    door.object().send("BowlOutE");
    run(1.6f);
    EXPECT_TRUE(is_near(door.muffinDonutGO->local_position(), door.TrayInPos));
    EXPECT_TRUE(door.canIntract && door.hintToHookDownMachine->is_shown());
}

TEST_F(DonutKitchen, TheMachinesLidAnswersItsOtherMessages) {
    auto& lid = manager->donutMachineOpen->require<Bread_DonutMachine>();
    Object& bag = lid.PastryForDonutMachineGO->show();
    manager->DonutMachine->show();
    tell("DonutMachineBakingE", 1.8f);
    EXPECT_TRUE(lid.canIntract && camera_is_at(manager->cam_DonutMachinePos));

    // The message before has left the lid armed, so the flag is cleared by hand; otherwise the
    // next check would pass without BowlOutE doing anything.
    lid.canIntract = false;
    lid.object().send("BowlOutE");
    run(1.6f);
    EXPECT_TRUE(lid.canIntract && bag.local_position() == lid.TrayInPos);
    lid.object().send("MuffinTrayToOvenDoorE2");
    run(0.6f);
    EXPECT_TRUE(bag.require<PipingBag>().canIntract);
    tell("BakingDoneDonutMachineE", 0.8f);
    EXPECT_TRUE(camera_is_at(manager->camDonutReadyTablePos));
}

TEST_F(DonutKitchen, FryingTakes101TicksAndTheBasketMovesOnlyMeanwhile) {
    manager->Deep_Fryer_Tray->show();
    tell("Ready_ForFry", 1.6f);
    // Ends the spoon's step by message, and the loop below then waits for the basket itself
    // instead of a fixed time.
    manager->fryer_Spoon->send("ToolEndedE");
    Donut_Fryer& basket = manager->_dontufryer;
    while (!basket.canMove) step();

    press(on_screen(basket.object()));
    run(0.3f);
    EXPECT_FLOAT_EQ(basket.frypan->local_position().y, 0.07f);
    // Called while the finger is still down: the basket must go back to its resting height and not
    // stay lifted.
    basket.Done();
    release();
    run(0.2f);
    EXPECT_FLOAT_EQ(basket.frypan->local_position().y, basket.stationaryY);
    basket.CanStartIntract();
    // With ticks of a tenth of a second, 101 of them take 10.1 seconds. The basket is therefore
    // still movable at 10.02 and finished at 10.12.
    run(10.02f);
    EXPECT_TRUE(basket.canMove);
    run(0.1f);
    EXPECT_FALSE(basket.canMove || basket.animBool);
    run(2);
    EXPECT_TRUE(basket.animBool);
}

TEST_F(DonutKitchen, ArmedFriedDonutsGoToThePlateAtATapOneAtATime) {
    manager->Deep_Fryer_Tray->show();
    manager->platefryerParent->show();
    // Set by hand because the step that fills it in has been skipped.
    manager->initialfryerDonutParent = manager->Deep_Fryer_Tray;
    send_to_all(manager->Fryer_donuts, "canInteract");
    for (int i = 0; i < 3; i++) {
        tap(on_screen(manager->Fryer_donuts[i]) + Vec2(0, 20));
        // Tapped while the donut before it is still on its way, so it must be refused; each round
        // adds just one to the count. Three donuts on the plate are enough to bring out the final
        // plate.
        tap(on_screen(manager->Fryer_donuts[3]) + Vec2(0, 20));
        run(1.3f);
        EXPECT_EQ(manager->count, i + 1);
        EXPECT_TRUE(is_near(manager->Fryer_donuts[i]->local_position(), manager->donutsArrayPos_Fryer[i]));
    }
    run(0.7f);
    EXPECT_TRUE(manager->finalDonutPlate->is_shown());
}

TEST_F(DonutKitchen, ItemsLetGoBesideTheDonutsChangeNothing) {
    open_flavours();
    const Vec2 donut = on_screen(named("Finished0")), beside{80, 300};
    // A flavour dropped beside the donuts must not bring the done button, so the stage is then
    // ended by calling the button's handler.
    drag_item("Flavour0", beside);
    EXPECT_FALSE(manager->doneToppingButton->is_shown());
    manager->TexturedoneBtnPress();
    run(1.1f);

    drag_item("Topping0", donut);
    drag_item("Topping1", donut);
    drag_item("Topping2", beside);
    const auto& toppings = named("Finished0").find_child("Toppings")->require<Donut_Topping>().items;
    // The second topping replaces the first and the third was dropped beside the donut, so only
    // index 1 may be shown.
    for (size_t i = 0; i < toppings.size(); i++) EXPECT_EQ(toppings[i]->is_shown(), i == 1);
    EXPECT_TRUE(MyUtils::GetBool("DonutTopping2"));
    named("ToppingPicker").send("DisableLaterE");
    run(1.1f);
    EXPECT_FALSE(named("ToppingPicker").is_shown());
}

TEST_F(DonutKitchen, AFlavourTravelsInItsMessageAndASecondPressOnlyChangesWhichOne) {
    open_flavours();
    Object& donut = named("Finished0");
    // Reads the donut's texture afresh at each call, so it can be compared before and after a
    // drop.
    const auto glaze = [&] { return donut.require<ChangeDonutTexture>().mr->materials[0]->texture; };
    const TexturePtr sent = Texture::live(1, 1);
    donut.send("ChangeTexture", sent);
    EXPECT_EQ(glaze(), sent);
    EXPECT_TRUE(manager->doneToppingButton->is_shown());

    auto& bar = manager->donutTextureSidebar->require<SideBarDonutTexture>();
    press(canvas_to_screen(named("Flavour0").position()));
    // The bar takes the chosen texture at the press, before anything is dropped.
    const TexturePtr first = bar.texToChange;
    // What a second finger's press on another item calls.
    Image& second = named("Flavour1").require<Image>();
    // The calls come in the order of a press: first the texture is changed, then the pointer goes
    // down. The second item keeps its picture because another is already being carried, but the
    // texture it chose is the one that lands on the donut.
    bar.ChangeTexture(Texture::live(1, 1));
    bar.ObjectPointerDown(second);
    EXPECT_TRUE(bar.secondTouchDisable && second.is_enabled());
    drag(on_screen(donut));
    step(2);
    release();
    step();
    // Letting go lifts the block on second touches, so the next item can be carried.
    EXPECT_FALSE(bar.secondTouchDisable);
    EXPECT_NE(bar.texToChange, first);
    EXPECT_EQ(glaze(), bar.texToChange);
    EXPECT_NE(glaze(), sent);
}

TEST_F(DonutKitchen, TheShortEndingsCloseTheirSideBars) {
    open_flavours();
    tell("BoxDoneAppear");
    EXPECT_TRUE(manager->doneBoxButton->is_shown());
    manager->boxDoneBtnPress();
    EXPECT_TRUE(manager->GameEndBtn->is_shown() && !manager->doneBoxButton->is_shown());

    tell("DoneTextureTopping", 2.1f);
    // Asks only that the bar has left its shown position, wherever it has gone.
    EXPECT_FALSE(manager->sideBarTextures->local_position() == kSideBarShown);
    EXPECT_TRUE(manager->doneParent->is_shown());
    // Of all the chefs in the list exactly one may appear.
    EXPECT_EQ(std::ranges::count_if(manager->chefEnable, [](const Object& chef) { return chef.is_shown(); }), 1);
}

using DonutKitchenOpening = EngineTest;

TEST_F(DonutKitchenOpening, TheButterWaitsForTheCameraAndCannotBeCarriedBeforeIt) {
    Object& scene = add_object("Scene");
    build_donuts(scene);
    // DonutKitchen would already have run past this moment, so the scene is built here. At 2.6
    // seconds the butter is still refused, and half a second more brings it to the point where
    // that fixture begins.
    run(2.6f);
    auto& butter = *find_first<Donut_ButterBowl>();
    const Vec3 resting = butter.object().position();
    press(on_screen(butter.object()));
    drag(on_screen(*scene.find_child("AboveBowl")));
    step(3);
    release();
    EXPECT_FALSE(butter.canTransferMixture);
    EXPECT_TRUE(is_near(butter.object().position(), resting));

    run(0.5f);
    EXPECT_TRUE(butter.canTransferMixture);
    EXPECT_FALSE(butter.isCollided) << "the butter must not touch the bowl before it is carried there";
}

// Steps the scene just once after building it, so each test brings in the tool it needs and leaves
// out the steps before it. Sound is switched on first because the salt test asks whether its loop
// is playing.
class BreadKitchen : public EngineTest {
protected:
    BreadKitchen() {
        MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
        build_bread(scene);
        step();
    }

    // Hides the flour, shows the named tool and arms it by message, then waits 0.6 seconds before
    // handing it over. The name must be that of a child of the scene, since the result is used
    // unchecked.
    template <class Tool>
    Tool& bring_in(const char* name) {
        scene.find_child("Flour")->hide();
        Object& tool = scene.find_child(name)->show();
        tool.send("CanIntract");
        run(0.6f);
        return tool.require<Tool>();
    }

    Object& scene = add_object("Scene");
};

TEST_F(BreadKitchen, SaltFinishedByThePressItselfFallsSilent) {
    auto& salt = bring_in<Bread_Salt>("Salt");
    // The salt is already full, so the press that starts the pour also ends it. The shaking and
    // the sound must both stop, though hardly any pouring took place.
    salt.fillAmount = 1;
    tap(on_screen(salt.object()));
    run(0.3f);
    EXPECT_FALSE(salt.canIntract || salt._tweenPos->is_enabled());
    EXPECT_FALSE(donut_sounds()._sugarDrop->is_playing());
}

TEST_F(BreadKitchen, TheYeastsCapIsOffOnlyWhileItIsHeld) {
    auto& yeast = bring_in<Bread_Yeast>("Yeast");
    const Vec3 shut = yeast.capGO->local_position();
    // A quick tap comes first, so the long press begins before the cap has had time to settle. The
    // cap must still reach its open place, and later its shut one.
    tap(on_screen(yeast.object()));
    press(on_screen(yeast.object()));
    run(1);
    EXPECT_TRUE(is_near(yeast.capGO->position(), yeast.capOpenPos));
    release();
    run(0.6f);
    // The parent is checked as well, because the local position only means the same as before if
    // the cap hangs under capParent again.
    EXPECT_EQ(yeast.capGO->parent(), yeast.capParent.get());
    EXPECT_TRUE(is_near(yeast.capGO->local_position(), shut));
}

}  // namespace
