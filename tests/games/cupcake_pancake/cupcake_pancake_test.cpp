/*
 * Tests pieces of the cupcake and pancake games on objects wired by hand, without loading a scene.
 * Most cases are about timing: presses that come too fast, a drag begun while the last drop is
 * still being cleared away, or a touch made before its turn. The base fixture supplies the sound
 * controller and the camera, and a second one adds a food, two topping variants and an item to
 * carry. Several references often share one plain object where the test does not care which is
 * which.
 */
#include "content/sound/controllers.h"
#include "engine/render/camera.h"
#include "games/cupcake_pancake/cupcake_oven.h"
#include "games/cupcake_pancake/milkbox.h"
#include "games/cupcake_pancake/pancake_stove.h"
#include "games/cupcake_pancake/pastry_bag.h"
#include "games/cupcake_pancake/toppings.h"
#include "tests/support/engine_test.h"

namespace {

// An object at the world's origin is seen at kMiddle. kNowhere is a corner with nothing under it.
constexpr Vec2 kMiddle{568, 320}, kNowhere{5, 5};

class SmallCakes : public EngineTest {
protected:
    SmallCakes() { add_sound_controller(game.active_root()); }

    Camera& camera = add_camera();
};

// Accepts the two messages and does nothing, so that a sender has a receiver and the trace can be
// counted.
struct Sink : Component {
    void messages(Messages& m) override {
        for (const char* name : {"GetControl", "CakeBaked"}) m.add(name, [] {});
    }
};

TEST_F(SmallCakes, HoweverFastThePressesEachCupIsCountedOnce) {
    auto& bag = add_object().add<CupCake_PastryBag>();
    // All four cup positions are one object, so only the count and the cakes tell the cups apart.
    bag.cupPos1 = bag.cupPos2 = bag.cupPos3 = bag.cupPos4 = add_object("Cup", {.at = {0, -0.5135f, 0}});
    bag.cupTop = add_object();
    bag.bakingTray = add_object().add<Sink>().object();
    for (int i = 0; i < 4; ++i) bag.cake.push_back(add_object());
    wake();
    bag.GetControlByPastryBag();
    for (int cup = 1; cup <= 4; ++cup) {
        run(1.9f);
        // Three routines alive at once.
        for (int press = 0; press < 3; ++press) bag.object().notify(&Component::on_press);
        run(0.5f);
        EXPECT_EQ(bag.count, cup);
        // Cups are counted from one and cakes from zero. A full cake half a second after the
        // presses shows that the overlapping routines still finish the filling.
        EXPECT_EQ(bag.cake[cup - 1]->local_scale(), CupCake_PastryBag::kFullCup);
    }
    run(4);
    // The last cup was pressed three times as well, yet the tray must be given control only once.
    EXPECT_EQ(times_traced("message", "GetControl"), 1);
}

class Toppings : public SmallCakes {
protected:
    // An item with two variants, and its follower and picker; `food` is in the middle of the picture.
    template <class Item, class Picker>
    Item& add_item(Ref<Picker> Item::*picker_field) {
        Object& carrier = add_object("Follower", {.at = {0, 0, 1}}).hide();
        auto& follower = carrier.add<CupCake_CupCakeMoveable>();
        follower.maskBrush = {carrier.add_child("First").hide(), carrier.add_child("Second").hide()};
        auto& item = add_object().add<Image>().object().template add<Item>();
        // The item types keep their picker under different field names, so the caller says which
        // field to fill by a pointer to member.
        item.*picker_field = carrier.add<Picker>();
        (item.*picker_field)->camera = camera;
        item.moveableMaskBrush = carrier;
        item._cupCake_CupCakeMoveable = follower;
        item.videoIcon = add_object();
        food.add<BoxCollider>();
        step();
        return item;
    }

    // Calls the item's handlers directly, with a real finger put down on empty ground first so
    // that there is a touch to follow. The hold comes before the first move, and the item is told
    // of the end while the finger is still down at the last point.
    void carry(ToppingItem& item, int index, float seconds, std::initializer_list<Vec2> way) {
        press(kNowhere);
        item.ObjectPointerDown(index);
        run(seconds);
        for (Vec2 point : way) drag(point);
        item.ObjectPointerUp();
        release();
    }

    Object& food = add_object("Food");
    std::vector<Ref<Object>> variants{add_object().hide(), add_object().hide()};
};

TEST_F(Toppings, ADragBegunJustAfterADropStillLandsButOneThatEndsOverNothingDoesNot) {
    Object& other = add_object("OtherFood", {.at = {1.5f, 0, 0}});
    other.add<BoxCollider>();
    std::vector<Ref<Object>> others{add_object().hide(), add_object().hide()};
    // Both cakes get the same layers but each its own pair of fruits, so it is plain which one a
    // drop has reached.
    for (auto [cake, fruits] : {std::pair{&food, &variants}, std::pair{&other, &others}}) {
        cake->tag = "CupCake";
        Object& layers = cake->add_child("AfterBaking");
        layers.add_child("Cream");
        layers.add_child("Fruit").add<CupCake_Topping>().items = *fruits;
    }
    auto& item = add_item(&CupCake_ToppingSelection::_cupCakeRayCast);
    // Picks the second layer, Fruit, since Cream was added first and has index 0.
    item._cupCakeRayCast->childIndex = 1;

    carry(item, 0, 0.1f, {kMiddle});
    EXPECT_TRUE(variants[0]->is_shown());
    // Held past the second after the drop before it lands on the other cupcake.
    carry(item, 1, 1.5f, {camera.world_to_screen(other.position())});
    EXPECT_TRUE(others[1]->is_shown() && variants[0]->is_shown() && !variants[1]->is_shown());
    // The finger crosses the food but ends over nothing. The fruits must be as they were before,
    // and the carried brush must be gone.
    carry(item, 0, 0.1f, {kMiddle, kNowhere});
    EXPECT_TRUE(variants[0]->is_shown() && others[1]->is_shown() && !others[0]->is_shown());
    EXPECT_FALSE(item.moveableMaskBrush->is_shown());
}

TEST_F(Toppings, ASyrupLetGoOverNothingJustAfterThePancakeIsPouredAndBringsTheDoneButton) {
    auto& manager = add_object().hide().add<PanCake_Manager>();
    manager.doneButton = add_object().hide();
    food.tag = "PanCakeBowl";
    auto& layer = food.add<PanCake_LiquidTopping>();
    layer.toppings = variants;
    layer._panCakeManager = manager;
    auto& item = add_item(&PanCake_ToppingCanvas::_panCakeRayCastTopping);
    item._panCakeRayCastTopping->_panCakeLiquidTopping = layer;

    // Syrup differs from fruit: crossing the pancake is enough, even though the finger ends over
    // nothing. The brush is given a little over a second to disappear.
    carry(item, 1, 0.1f, {kMiddle, kNowhere});
    EXPECT_TRUE(variants[1]->is_shown() && manager.doneButton->is_shown());
    run(1.1f);
    EXPECT_FALSE(item.moveableMaskBrush->is_shown());
}

TEST_F(SmallCakes, TheKnobWaitsForItsStationAndItsHintStaysAwayOnceTheStoveIsOff) {
    auto& knob = add_object().add<BoxCollider>().object().add<PanCake_StoveIgnitor>();
    auto& pan = add_object("Pan", {.at = {9, 0, 0}}).add<PanCakeFryingPan>();
    knob.mat = make_material();
    // One object serves as flame, pancake, camera and places, because the test reads none of them.
    // Only the table is separate, as the pan must be found there at the end.
    knob.fireFlameGO = pan.panCake = pan.cameraGO = pan.stovePos = knob.panPosOnStove = add_object();
    knob.stoveHint = add_object().hide();
    knob.panCakePanGO = pan.object();
    knob.manager = add_object().add<Sink>().object();
    pan._panCakeStoveIgnitor = knob;
    pan.toppingPos = add_object("Table", {.at = {1, 2, 3}});

    // A tap before the station has control must not light the stove.
    tap(kMiddle);
    EXPECT_FALSE(knob.is_lit());
    pan.GetControl();
    run(1);
    // The count is checked before each tap, so the cake may be reported only after the third one,
    // in the last wait.
    for (float wait : {3.f, 4.5f, 5.f}) {
        EXPECT_EQ(times_traced("message", "CakeBaked"), 0);
        tap(kMiddle);
        run(wait);
    }
    EXPECT_EQ(times_traced("message", "CakeBaked"), 1);
    EXPECT_FALSE(knob.stoveHint->is_shown());

    pan.object().send("moveToTopping");
    run(1.6f);
    EXPECT_EQ(pan.object().position(), Vec3(1, 2, 3));
}

TEST_F(SmallCakes, TheMilkFollowsOnlyAFingerThatCameDownOnItsTurn) {
    auto& milk = add_object("Milk", {.at = {1, 0, 0}}).add<BoxCollider>().object().add<PanCake_Milkbox>();
    milk.cameraGO = milk.camForMilkbox = milk.measuringTool = milk.measuringToolReturnPos = milk.bowlGO =
        milk.bowlForMilk = milk.milkBoxCollider = add_object();
    // The cap has an object of its own because its reference is checked: it must still be set
    // after the first pass and empty after the second.
    milk.capMilkbox = add_object();
    milk.myTweenPos = milk.tweenOfCap = add_object().add<PositionTween>();
    // The tween ends where the box already is, so a box that ignores the finger can be expected at
    // (1, 0, 0).
    milk.myTweenPos->to = {1, 0, 0};
    // Nothing in the loop grants the turn; it comes with time. The first finger is down too early,
    // and holding it for two seconds must not make the box follow. A new press after that must.
    for (bool on_its_turn : {false, true}) {
        press(on_screen(milk.object()));
        drag(camera.world_to_screen({2, 1, 0}));
        run(2);
        EXPECT_TRUE(is_near(milk.object().position(), on_its_turn ? Vec3(2, 1, 0) : Vec3(1, 0, 0), 0.01f));
        EXPECT_NE(static_cast<bool>(milk.capMilkbox), on_its_turn);
        release();
        run(1);
    }
}

TEST_F(SmallCakes, SwitchingTheOvenOffByHandSilencesTheStove) {
    auto& button = add_object().add<BoxCollider>().object().add<CupCake_OvenButton>();
    button.mat = make_material();
    button.ovenHint = add_object();
    // Lighting is ruled out, so a tap can only try to switch off.
    button.canIgniteOn = false;
    AudioSource& stove = find_first<SoundController>()->_stoveOn;
    stove.play();
    // The same tap is made twice, first without and then with permission; the sound must go on
    // after the first and stop after the second.
    for (bool allowed : {false, true}) {
        button.canIgniteOff = allowed;
        tap(kMiddle);
        EXPECT_NE(stove.is_playing(), allowed);
    }
}

}  // namespace
