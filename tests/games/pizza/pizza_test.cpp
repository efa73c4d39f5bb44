/*
 * Plays the pizza kitchen with simulated touches and checks the messages sent, the sounds made and
 * where things end up. The fixture loads the scene, lets its opening run for 3.1 seconds and keeps
 * the manager. A test then jumps to its station by sending the message that opens it or by setting
 * fields by hand, waits for the station to settle, and presses or drags. Counts come from the
 * trace, which covers the whole test, so a later check includes what earlier steps caused.
 */
#include "content/scenes/pizza/pizza_scene.h"
#include "engine/ui/canvas.h"
#include "games/pizza/blender_jar.h"
#include "games/pizza/dough.h"
#include "games/pizza/flour.h"
#include "games/pizza/ingredients.h"
#include "games/pizza/oven.h"
#include "games/pizza/sauce_pot.h"
#include "games/pizza/simple_cake_hint.h"
#include "games/pizza/stove_switch.h"
#include "games/pizza/toppings.h"
#include "shell/my_constants.h"
#include "shell/my_utils.h"
#include "tests/support/engine_test.h"

namespace {

class PizzaKitchen : public EngineTest {
protected:
    PizzaKitchen() {
        // Effects are switched on before the scene loads, so that a count of no sounds is the
        // game's doing and not the setting's.
        MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
        game.add_scene("Pizza", build_pizza);
        load_scene("Pizza");
        run(3.1f);
        manager = find_first<MANAGER_PizzaMaking>();
    }

    // Skips the dough and sauce steps: the pan is shown and the camera posed by hand before the
    // message, and the three seconds let the bar of toppings slide in.
    void start_topping() {
        manager->pizzaPan->show();
        manager->anchorCamera->set_position(manager->posSauceToDough->position());
        manager->anchorCamera->set_rotation(manager->posSauceToDough->rotation());
        manager->object().send("SauceTransferedE");
        run(3);
    }
    // The tile's position is on the canvas and needs converting, while the target is already in
    // screen pixels. The finger rests for .2 seconds before the release, and one more step lets
    // the release take effect.
    void drag_from(const char* tile, Vec2 to) {
        press(canvas_to_screen(find_object(tile)->position()));
        drag(to);
        run(.2f);
        release();
        step();
    }
    size_t pieces() const { return manager->pizzaPan->find_child("Pieces")->children().size(); }

    Ref<MANAGER_PizzaMaking> manager;
};

TEST_F(PizzaKitchen, TheFlourReportsOnceWhenTwoPressesPourTogether) {
    const Vec2 bag = on_screen(manager->flourBag);
    tap(bag);
    // This press comes while the tap's pour is still running and is never released. Both pours
    // feed one count, which must still stop at 101 and report once.
    press(bag);
    run(4);
    EXPECT_EQ(manager->flourBag->require<FlourPowder>().count, 101);
    EXPECT_EQ(times_traced("message", "FlourToBowlE"), 1);
}

TEST_F(PizzaKitchen, AGroupLendsOneToolAtATimeAndReportsOnce) {
    manager->object().send("SaltSugarOilIntoBowlE");
    run(2.5f);
    Object &oil = *find_object("Oil"), &salt = *find_object("Salt");
    press(on_screen(oil));
    // The drag aims at a point added above the bowl's own position.
    drag(on_screen(find_object("Bowl")->add_child("Aim", {kUp})));
    step(2);
    release();
    ASSERT_TRUE(oil.require<OliveOil>().isCollided);

    // The oil is now in process, so the salt must not leave its place. The 5.2 seconds below let
    // the oil finish and free the group.
    const Vec3 rest = salt.position();
    press(on_screen(salt));
    drag(on_screen(salt) + Vec2(0, 100));
    EXPECT_TRUE(is_near(salt.position(), rest));
    release();
    run(5.2f);

    FlourExtraIngredients& group = manager->_flourExtraIngredient;
    EXPECT_FALSE(group.isAnyToolInProcess);
    // The oil has already had its turn, so the direct calls stand for tools finishing after it:
    // the first is not enough, the second sends the message, and the third must not send it again.
    for (int reports : {0, 1, 1}) {
        group.ExtraIngredientDone();
        EXPECT_EQ(times_traced("message", "BowlToMachineE"), reports);
    }
}

TEST_F(PizzaKitchen, YeastAndSaltAreSilentFromPressToSettling) {
    manager->object().send("SaltSugarOilIntoBowlE");
    run(2.5f);
    const Vec2 bowl = on_screen(find_object("Bowl")->add_child("Aim", {kUp}));
    // Sounds made while the station opened are counted first, so only later ones can fail the
    // test.
    const size_t heard = traced("sound").size();
    for (const char* tool : {"Yeast", "Salt"}) {
        press(on_screen(*find_object(tool)));
        drag(bowl);
        step(2);
        release();
        run(7);
        // Without this check a tool that missed the bowl would pass as silent.
        ASSERT_TRUE(find_object(tool)->require<GroupedIngredient>().isCollided);
    }
    EXPECT_EQ(traced("sound").size(), heard);
}

TEST_F(PizzaKitchen, TheStoveTakesNoPressBeforeItsTurnOrWhileTheSauceCooks) {
    Object& knob = manager->_stoveBtn->object();
    // The press goes straight to the knob's components, so a refusal comes from the knob's state
    // and not from a finger that missed it.
    const auto press_knob = [&] { knob.notify([](Component& component) { component.on_press(); }); };
    press_knob();
    EXPECT_EQ(times_traced("sound", "stove"), 0);

    knob.send("CanIntract");
    // The press after .6 seconds starts the cooking. At 7.8 seconds after it nothing is reported;
    // at 8.0 the report is there, and .1 later there is still one. The presses in between must not
    // start the stove again, hence the single sound.
    for (auto [wait, reports] : {std::pair{.6f, 0}, {7.8f, 0}, {.2f, 1}, {.1f, 1}}) {
        run(wait);
        press_knob();
        EXPECT_EQ(times_traced("message", "SauceCookedNowBlendInMixerE"), reports);
    }
    EXPECT_EQ(times_traced("sound", "stove"), 1);
}

TEST_F(PizzaKitchen, TheMixerHeadAndTheBlenderSwitchTakeNoPressBeforeTheirStations) {
    // The camera goes to the mixer first, so that the head is in view and the first refusal is not
    // just a press on empty space.
    manager->anchorCamera->set_position(manager->posFlourBowlToMachine->position());
    manager->anchorCamera->set_rotation(manager->posFlourBowlToMachine->rotation());
    const auto& head = find_object("MixerHead")->require<BlenderMachine>();
    const auto raise_head = [&] {
        const Vec2 at = on_screen(head.object());
        press(at);
        drag(at + Vec2(0, 60));
        release();
        return head.isHookedUp;
    };
    Object& blender = manager->_mixerBtn->object();
    manager->mixerParent->show();
    const auto press_blender = [&] {
        blender.notify([](Component& component) { component.on_press(); });
        return times_traced("sound", "blender");
    };
    EXPECT_FALSE(raise_head());
    EXPECT_EQ(press_blender(), 0);

    manager->object().send("BowlToMachineE");
    manager->_mixerBtn->CanInteract();
    run(3);
    EXPECT_TRUE(raise_head());
    EXPECT_EQ(press_blender(), 1);
}

TEST_F(PizzaKitchen, ALidTakenOffEarlyLeavesNoHint) {
    manager->object().send("NowSauceMakingE");
    // Two steps are too short for the hint to have come up. The two seconds after the drag give
    // one still waiting the time to appear.
    step(2);
    manager->potForSauce->notify([](Component& component) { component.on_drag(); });
    run(2);
    EXPECT_FALSE(manager->_potForSauce->potCapHint->is_shown());
}

TEST_F(PizzaKitchen, TheBowlOfDoughFollowsAFingerAcrossButNotIntoTheCounter) {
    manager->object().send("BowlDoughToPizzaPanE");
    run(2.1f);
    const Object& bowl = manager->_bowl->object();
    const Vec2 grip = on_screen(bowl) + Vec2(0, 40);
    press(grip);
    // Both drags go 40 pixels sideways and differ in height: 150 pixels down the bowl must stay,
    // 40 down it must follow. The refused one comes first because x is compared with the starting
    // place.
    for (auto [rise, moves] : {std::pair{-150.f, false}, {-40.f, true}}) {
        drag(grip + Vec2(40, rise));
        EXPECT_EQ(bowl.position().x > Bowl::kByThePan.x + .01f, moves) << rise;
    }
}

TEST_F(PizzaKitchen, ThePotLetGoShortOfTheJarSlidesHome) {
    PotForSauce& pot = manager->_potForSauce;
    pot.isFirstTimeClick = false;
    pot.object().show();
    // The bottles by the blender have gone by the time the sauce is cooked.
    manager->flourExtraIngredientsGO->hide();
    manager->object().send("SauceCookedNowBlendInMixerE");
    run(2.6f);
    pot.isSecondTimeClick = false;
    pot.CanTransferMixture();
    press(on_screen(pot.object()));
    drag(on_screen(pot.object()) + Vec2(80, 40));
    // The pot must first have left its place, or the return checked below would prove nothing.
    EXPECT_FALSE(is_near(pot.object().local_position(), pot.returningPos, .1f));
    release();
    run(.6f);
    EXPECT_TRUE(is_near(pot.object().local_position(), pot.returningPos));
    EXPECT_FALSE(pot.isCollided);
}

TEST_F(PizzaKitchen, ALockedToppingKeepsItsPadlockAndDoesNothing) {
    start_topping();
    drag_from("Topping0", on_screen(manager->pizzaPan));
    drag_from("Topping1", on_screen(manager->pizzaPan));
    EXPECT_NE(find_object("Lock"), nullptr);
    EXPECT_FALSE(manager->gratedCheese->is_shown());
    EXPECT_EQ(pieces(), 0u);
    // Not even the bar's sliding in, which is the manager's, is heard.
    EXPECT_TRUE(traced("sound").empty());
}

TEST_F(PizzaKitchen, ToppingsStayOnlyOnThePizzaAndMoveOnlyUntilTheTick) {
    // This one key makes both tiles work; the test above makes the same two drags over the pizza
    // without it and gets nothing.
    MyUtils::SetBool("CakeFruitTopping0", true);
    start_topping();
    const Vec2 middle = on_screen(manager->pizzaPan);
    // An empty object beside the pizza gives the screen point of a spot on the table.
    const Vec2 table = on_screen(add_object().set_position(PizzaPan::kToppingPlace + Vec3(-1, 0, 2.6f)));
    for (const char* tile : {"Topping0", "Topping1"}) drag_from(tile, table);
    EXPECT_FALSE(manager->gratedCheese->is_shown());
    EXPECT_EQ(pieces(), 0u);

    // The cheese is let go over the piece.
    for (const char* tile : {"Topping1", "Topping0"}) drag_from(tile, middle);
    EXPECT_TRUE(manager->gratedCheese->is_shown());
    ASSERT_EQ(pieces(), 1u);

    Object& piece = *find_object("Piece");
    // Tells whether a drag shifted the piece by more than .2 units, so a slight settling does not
    // count as a move.
    const auto moves_by = [&](Vec2 pixels) {
        const Vec3 before = piece.position();
        press(on_screen(piece));
        drag(on_screen(piece) + pixels);
        run(.2f);
        release();
        return glm::distance(piece.position(), before) > .2f;
    };
    EXPECT_TRUE(moves_by({60, 30}));
    EXPECT_NEAR(piece.position().y, PizzaToppingObject::kPizzaHeight, 1e-3f);
    manager->ToppingDoneNowBake();
    EXPECT_FALSE(moves_by({-60, 0}));
}

TEST_F(EngineTest, EachOvenHintOfThePizzaHasItsOwnPairOfSwitches) {
    using Hints = pizzamaker::SimpleCakeHint;
    auto& hints = add_object().add<Hints>();
    // A row holds a reference to the component's own field, so assigning to hint in the loop fills
    // that field although the tuple is const. A switch wired to another field would leave this
    // row's hint unchanged.
    const std::tuple<Ref<Object>&, void (Hints::*)(), void (Hints::*)()> cases[] = {
        {hints.ovenBtn, &Hints::OvenBtnHintOn, &Hints::OvenBtnHintOff},
        {hints.ovenDoorBtn, &Hints::OvenDoorBtnHintOn, &Hints::OvenDoorBtnHintOff},
        {hints.dragDown, &Hints::OvenDragDownHintOn, &Hints::OvenDragDownHintOff},
        {hints.dragUp, &Hints::OvenDragUpHintOn, &Hints::OvenDragUpHintOff}};
    for (const auto& [hint, on, off] : cases) {
        hint = add_object().hide();
        (hints.*on)();
        EXPECT_TRUE(hint->is_shown());
        (hints.*off)();
        EXPECT_FALSE(hint->is_shown());
    }
}

}  // namespace
