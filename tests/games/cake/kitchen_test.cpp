/*
 * Tests the kitchen tools, the oven door, the order of the decorating steps, the flavour choice
 * and the powder shaker, each by itself. The fixture supplies a camera and a sound controller;
 * every test fills in the public fields its component needs, often with one object in several
 * roles. Tools sit under the middle of the picture, where presses and wiggles reach them, while
 * contacts are handed straight to on_trigger_enter. Many expectations pin an exact count, so a
 * change in how many steps or moves a tool needs will show up here.
 */
#include "content/sound/controllers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/cake/cake_oven.h"
#include "games/cake/collander.h"
#include "games/cake/mixture_bowl.h"
#include "games/cake/whisk.h"
#include "games/cake/wooden_spoon.h"
#include "games/common/powder_shaker.h"
#include "shell/my_constants.h"
#include "tests/support/engine_test.h"

namespace {

using State = Cake_Manager::CakeGameState;

class CakeKitchen : public EngineTest {
protected:
    CakeKitchen() { add_camera(); }

    // A tool in the middle of the picture.
    template <class T>
    T& add_tool() {
        Object& object = add_object("Tool");
        object.add<BoxCollider>(Vec3(2));
        return object.add<T>();
    }
    // The counter carries on between calls, so each drag really moves the finger. After 93 moves
    // it rests at +9 and the 94th goes back to 0; starting afresh would send it to +9 again, which
    // is no move at all.
    void wiggle(int steps) {
        for (int i = 0; i < steps; ++i) drag(kMiddle + Vec2(++moves_ % 2 ? 9 : 0, 0));
    }

    static constexpr Vec2 kMiddle{568, 320};
    SoundController& sounds = add_sound_controller(game.active_root());

private:
    int moves_ = 0;
};

TEST_F(CakeKitchen, AContainerPoursOnlyAfterItsDropKeepsItsProgressAndHandsOnOnce) {
    auto& jug = add_tool<Cake_MixtureBowl>();
    jug.particle = add_object().hide();
    jug.bowlItemToScale = add_object();
    jug.fill = add_object().add<Image>();
    jug.barGO = jug.fill->object();
    jug.soundGO = jug.methodGO = sounds.object();
    // The sound hooks share one method and the final call has another, so that counting
    // PlayGoodJobSound counts the hand-over alone.
    jug.soundOnMethod = jug.soundOffMethod = jug.soundDoneMethod = "StopLiquidTransferSound";
    jug.methodToCall = "PlayGoodJobSound";
    jug.otherColliderTag = "Bowl";
    press(kMiddle);
    jug.CanIntract();
    run(2);
    EXPECT_EQ(jug.object().position(), Vec3(0)) << "a finger that was already down has no grip";
    release();

    Object& bowl = add_object();
    bowl.tag = "Bowl";
    // Hands the jug its contact with the bowl directly, so nothing has to collide. The call goes
    // through the base class.
    static_cast<Component&>(jug).on_trigger_enter(bowl);
    press(kMiddle);
    // The first 120 steps are the second in which the jug drops, without pouring; the 39 after it
    // bring the fill to 0.4. A second with the finger lifted must leave it there.
    step(120 + 39);
    release();
    run(1);
    EXPECT_NEAR(jug.fillAmount, 0.4f, 1e-4f);
    EXPECT_FALSE(jug.particle->is_shown());
    press(kMiddle);
    // Far longer than the rest of the pour needs, so a second hand-over would be counted too.
    run(6);
    EXPECT_NEAR(jug.bowlItemToScale->local_scale().x, 1.01f, 1e-4f);
    EXPECT_EQ(times_traced("message", "PlayGoodJobSound"), 1);
    EXPECT_FALSE(jug.object().is_shown());
}

TEST_F(CakeKitchen, TheSieveNeeds94StepsOverTheBowl) {
    auto& sieve = add_tool<Cake_Collander>();
    // The counter stands at -8.2 and the sieve's own place is 8.2 from it, which puts the sieve at
    // 0, under the finger. This only works if actualPos is taken as a local position.
    sieve.object().set_parent(add_object("Counter", {.at = {-8.2f, 0, 0}}));
    sieve.actualPos = {8.2f, 0, 0};
    sieve.bowlPowder = add_object("Heap", {.scale = {1, 0, 1}});
    sieve.collanderPowder = add_object();
    sieve.manualMixture = add_object().hide();
    sieve._particle = add_object().add<ParticleSystem>();
    run(2);
    press(kMiddle);
    step(50);
    // The limit is pinned from both sides: 93 moves are too few, and one more completes the
    // transfer.
    wiggle(93);
    EXPECT_FALSE(sieve.fullyTransfered);
    wiggle(1);
    EXPECT_TRUE(sieve.fullyTransfered);
    run(1.3f);
    EXPECT_TRUE(sieve.manualMixture->is_shown());
}

TEST_F(CakeKitchen, EachPieceMeltsAfterItsOwnHitsAndTheFifteenthArmsTheKnob) {
    auto& spoon = add_object().add<Cake_WoodenSpoon>();
    // One step is a fifteenth of the width, 1.5 / 15 = 0.1. Fifteen steps take 1.5 off each side,
    // so 0.9 ends at -0.6 and 0.6 at -0.9.
    spoon.chocolateCube = add_object("Chocolate", {.scale = {1.5f, 0.9f, 0.6f}});
    spoon.fullChocolateGO = add_object("Pool", {.scale = Vec3(0)});
    spoon.spoonRefrence = add_object();
    spoon.stoveOffHint = add_object().hide();
    spoon._cakeStoveIgnitor = add_object().add<Cake_StoveIgnitor>();
    spoon.cakeSpoonManualMixture = add_object().add<Cake_SpoonManualMixer>();
    spoon.cakeSpoonManualMixture->bowlItemAnchor = add_object();
    std::vector<Cake_MeltingChoclate*> pieces;
    // One piece more than needed, so that a melt after the last counted one can be tried.
    for (int i = 0; i < Cake_WoodenSpoon::kPieces + 1; ++i) {
        auto& piece = add_object().add<Cake_MeltingChoclate>();
        piece.meltedChoclate = add_object().hide();
        piece._cakeWoodenSpoon = spoon;
        spoon.meltedChocolate.push_back(piece.meltedChoclate);
        pieces.push_back(&piece);
    }
    step();
    Object &wooden_spoon = add_object("WoodenSpoon"), &whisk = add_object("Whisk");
    // Hits the piece until it melts, and gives the number of hits that took.
    const auto melt = [&](Cake_MeltingChoclate& piece) {
        static_cast<Component&>(piece).on_trigger_enter(whisk);
        int hits = 0;
        while (!piece.meltedChoclate->is_shown() && hits < 20) {
            static_cast<Component&>(piece).on_trigger_enter(wooden_spoon);
            ++hits;
        }
        return hits;
    };

    for (int i = 0; i < 14; ++i) {
        const int hits = melt(*pieces[i]);
        EXPECT_TRUE(hits >= 11 && hits <= 15) << hits;
    }
    // Another hit on a piece already melted must not count twice: the total stays at 14, and the
    // knob is not armed.
    static_cast<Component&>(*pieces[0]).on_trigger_enter(wooden_spoon);
    run(1);
    EXPECT_EQ(spoon.count, 14);
    EXPECT_TRUE(is_near(spoon.fullChocolateGO->local_scale(), Vec3(1), 1e-3f));
    EXPECT_FALSE(spoon._cakeStoveIgnitor->canIgniteOff || spoon.stoveOffHint->is_shown());

    melt(*pieces[14]);
    // The sixteenth piece melts after the count is full, so the count has to stay at 15.
    melt(*pieces[15]);
    EXPECT_EQ(spoon.count, 15);
    EXPECT_TRUE(spoon._cakeStoveIgnitor->canIgniteOff && spoon.stoveOffHint->is_shown());
    EXPECT_FALSE(spoon.cakeSpoonManualMixture->is_enabled() || pieces[3]->meltedChoclate->is_shown());
    EXPECT_EQ(spoon.fullChocolateGO->local_scale(), Vec3(1));
    // The same step off every side, a fifteenth of the width.
    EXPECT_TRUE(is_near(spoon.chocolateCube->local_scale(), {0, -0.6f, -0.9f}));
    run(1.1f);
    EXPECT_FALSE(spoon.spoonRefrence->is_shown());
}

TEST_F(CakeKitchen, TheWhiskFadesInThreeLayersAndEndsOnMove201) {
    auto& whisk = add_tool<Cake_BowlManualMixer>();
    whisk.bowlItemAnchor = whisk.bowlChocolate = whisk.egg1 = whisk.egg2 = whisk.bowlPowder = add_object();
    whisk.eggBeatPlane = add_object();
    auto& layers = whisk.eggBeatPlane->add<MeshRenderer>(nullptr, std::vector(4, make_material({.color = Color(0)})));
    auto alphas = [&] {
        return Vec3(layers.materials[1]->color.a, layers.materials[2]->color.a, layers.materials[3]->color.a);
    };
    press(kMiddle);
    // The numbers are totals, not additions. At 0.02 a move, 25 moves bring the first layer to
    // 0.5; by 51 it is full, and at 52 the second has begun.
    const std::pair<int, Vec3> stages[] = {{25, {0.5f, 0, 0}}, {51, {1, 0, 0}}, {52, {1, 0.04f, 0}}, {200, Vec3(1)}};
    for (auto [moves, expected] : stages) {
        // Subtracting mixCount gives the moves still missing, here 25, 26, 1 and 148.
        wiggle(moves - whisk.mixCount);
        step(3);
        EXPECT_TRUE(is_near(alphas(), expected)) << moves;
    }
    EXPECT_TRUE(whisk.check4 && whisk.check3 && whisk.check2);
    EXPECT_FALSE(whisk.isDone || whisk.check1);
    // Five moves are offered but the count stops at 201, the move that ends the mixing.
    wiggle(5);
    EXPECT_TRUE(whisk.isDone && whisk.check1 && whisk.mixCount == 201);
}

TEST_F(CakeKitchen, TheDoorOpensOnlyOnALongEnoughDownwardSwipeBegunOnItsTurn) {
    auto& door = add_tool<Cake_OvenDoor>();
    door._cakeBakingPan = add_object().add<Cake_BakingPan>();
    // This finger was down before the door took control, so even its long downward drag must not
    // open it.
    press(kMiddle);
    door.GetControl();
    drag(kMiddle - Vec2(0, 100));
    release();
    // The check comes before each swipe and so judges the one before it. 15 down is too short and
    // 60 up is the wrong way, while 16 down opens the door; the 200 sideways makes no difference.
    for (float rise : {-15.f, 60.f, -16.f}) {
        EXPECT_FALSE(door.dragDown) << rise;
        press(kMiddle);
        drag(kMiddle + Vec2(200, rise));
        release();
    }
    EXPECT_TRUE(door.dragDown);
}

TEST_F(CakeKitchen, QuickPressesLeaveTheLastStatesBarAndTheEndShowKeepsItAway) {
    auto& manager = add_object().add<Cake_Manager>();
    // Pointers to the members, so that the loops below can fill them in and read them back. They
    // stand in the order of the states.
    std::vector<Ref<Object>*> bars{&manager.maskingSidebar, &manager.fruitToppingSideBar, &manager.upperToppingSideBar,
                                   &manager.sideToppingSideBar, &manager.topDecorationSideBar};
    for (Ref<Object>* bar : bars) *bar = add_object().hide();
    manager.doneBtn = add_object().hide();
    manager.cameraGO = manager.bakingPan = manager.cakeParent = manager.rayCastToCakeGO = manager.previousStateBtn =
        manager.forwardStateBtn = manager.character = manager.fireWorkGO = add_object();
    step();
    // A press before the cake is baked and a step back straight after it must leave the manager in
    // the masking state.
    manager.NextState();
    manager.CakeBaked();
    run(3);
    manager.PreviousState();
    EXPECT_EQ(manager._cakeGameState, State::Masking);
    // Three presses from Masking lead past fruit and upper toppings to the side toppings. They
    // come 0.15 apart, so a bar may still be moving when the next press arrives, yet only the last
    // one may remain, resting at 0.
    for (int press = 0; press < 3; ++press) {
        manager.NextState();
        run(0.15f);
    }
    run(1);
    for (Ref<Object>* bar : bars) EXPECT_EQ((*bar)->is_shown(), bar == &manager.sideToppingSideBar);
    EXPECT_EQ(manager.sideToppingSideBar->local_position(), Vec3(0));

    manager.cameraRotate = manager.anchorCamera = manager.cameraParent = add_object();
    manager._tweenRotOfCake = add_spin(add_object(), kUp, 1);
    manager.NextState();
    EXPECT_TRUE(manager.doneBtn->is_shown());
    run(0.5f);
    // The end show comes half a second after the last bar was called in. That bar must end at 300,
    // away from its resting place at 0.
    manager.GameplayEnd();
    run(1);
    EXPECT_EQ(manager.topDecorationSideBar->local_position().x, 300);
}

TEST_F(CakeKitchen, OnlyTheChosenFlavourIsShown) {
    // Runs one past the valid range on both sides: 0 and 4 must show no flavour, and 1 to 3
    // exactly one.
    for (int category = 0; category <= 4; ++category) {
        MyConstants::CATEGORY_INT = category;
        auto& select = add_object().add<CategorySelect>();
        Ref<Object>* flavours[] = {&select.choclateCategory1, &select.caramelCategory2, &select.cherryCategory3};
        for (Ref<Object>* flavour : flavours) *flavour = add_object().hide();
        step();
        for (int i = 0; i < 3; ++i) EXPECT_EQ((*flavours[i])->is_shown(), category == i + 1);
    }
}

// The smallest shaker that can run: the tilt and the heap do nothing, and finish only counts how
// often it is reached.
struct Shaker : PowderShaker {
    int finishes = 0;

    void tip(bool) override {}
    void start_pouring() override { start(pour(0.3f, 0.001f)); }
    void grow_heap() override {}
    Routine finish() override {
        ++finishes;
        co_return;
    }
};

TEST_F(CakeKitchen, AShakerWithTwoRoutinesAliveAtItsLastTickFinishesOnce) {
    for (int gap : {1, 2}) {
        auto& shaker = add_tool<Shaker>();
        shaker._particle = add_object().add<ParticleSystem>();
        // The tap starts one pouring routine and the press a second soon after, while the first
        // may still be alive. The two gaps shift them against each other by a step, and in either
        // case the count must stop at 101 with a single finish.
        tap(kMiddle);
        step(gap);
        press(kMiddle);
        run(2);
        release();
        EXPECT_EQ(std::pair(shaker.count, shaker.finishes), std::pair(101, 1));
        // The next round puts its shaker in the same place, so this one has to be out of the
        // finger's way.
        shaker.object().hide();
    }
}

}  // namespace
