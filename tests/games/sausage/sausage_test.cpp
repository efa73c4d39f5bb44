/*
 * Tries the sausage game's tools with simulated touches, mostly one at a time on a bare stage. The
 * fixture puts a camera in front of the tool so that it lies under the middle of the picture,
 * trigger zones play the pan, plate and bun, and a listener takes the reports that the trace
 * counts. Fields that the tools need are filled by hand before time first runs, and many tools
 * must also be armed before they take a press. The last two tests load the whole one-pot scene
 * instead.
 */
#include "content/scenes/one_pot/one_pot_scene.h"
#include "content/sound/controllers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "games/sausage/one_pot_manager.h"
#include "games/sausage/oven.h"
#include "games/sausage/pour_tools.h"
#include "games/sausage/sandwich_manager.h"
#include "games/sausage/sandwich_tools.h"
#include "shell/my_constants.h"
#include "shell/my_utils.h"
#include "tests/support/engine_test.h"

namespace susuage {
namespace {

// Half of a picture 1136 wide and 640 high.
constexpr Vec2 kMiddle{568, 320};

// Stands in for a manager: the tests count what it is sent.
struct Listener : Component {
    void messages(Messages& m) override {
        for (const char* name : {"Report", "SecondReport", "OilGreased", "SlicedDone"}) m.add(name, [] {});
    }
};

class SausageKitchen : public EngineTest {
protected:
    SausageKitchen() { ::MyUtils::SetBool(::MyConstants::SFX_KEY_SOUND, true); }

    // A tool in the middle of the picture.
    template <class T>
    T& add_tool(Vec3 at = Vec3(0)) {
        add_camera(at - Vec3(0, 0, 5));
        Object& object = add_object("Tool", {at});
        object.add<BoxCollider>();
        add_kinematic_body(object);
        return object.add<T>();
    }
    Object& add_zone(const char* name, Vec3 at) {
        Object& zone = add_object(name, {at});
        // The name doubles as the tag, so one helper serves zones known by a tag constant and the
        // spray's zone, known by a name constant.
        zone.tag = name;
        zone.add<BoxCollider>().as_trigger();
        return zone;
    }
    // Leaves the finger down, so a test can go on dragging in the same hold and must release it
    // itself. The two steps let a zone under the tool be noticed.
    void carry(Vec2 from, Vec2 to) {
        press(from);
        drag(to);
        step(2);
    }
    int heard(std::string_view message) const { return times_traced("message", message); }

    SoundController& sounds = add_sausage_sound(game.active_root());
    Object& listener = add_object("Listener").add<Listener>().object();
};

TEST_F(SausageKitchen, TheFifthVegetablePieceAndEachOneAfterItEndTheVegetableStep) {
    auto& manager = add_object().add<MANAGER_FrankSausageSandwich>();
    manager.disable();
    manager.textRecipe = add_object().add<Text>();
    manager.vegiesBottomBar = add_object();
    manager._bunTop = add_object().add<Sausage_BunTop>();
    wake();
    for (int piece = 1; piece <= 7; ++piece) {
        manager.AddVegies();
        // Reading canMove also clears it, so a pass shows what that very call did. Pieces 5, 6 and
        // 7 set it, which makes the three log lines below.
        EXPECT_EQ(std::exchange(manager._bunTop->canMove, false), piece >= 5) << piece;
    }
    EXPECT_EQ(times_traced("log", "AllVegiesAssigned"), 3);
}

TEST_F(SausageKitchen, TheSandwichTakesHintAndVoiceMessagesAndKeepsItsBanner) {
    auto& manager = add_object().add<MANAGER_FrankSausageSandwich>();
    manager.matCookedSausage = make_material();
    manager.cameraGO = manager.cam_bunSlicePos = add_object();
    manager.textRecipe = add_object().add<Text>();
    run(2);
    manager.object().send("HintText", std::string("Slice"));
    manager.object().send("PlayVoiceText", 1);
    step();
    // The hint's own text, "Slice", must not replace the banner.
    EXPECT_EQ(manager.textRecipe->text, "Slice the loaf using knife");
}

TEST_F(SausageKitchen, ASausageKeepsItsHeightLimitsAndTakesEachTargetOnlyOnItsOwnTrip) {
    auto& sausage = add_tool<Sausage_SausageToPan>({0, 10, 0});
    Object& object = sausage.object();
    sausage._boxCollider = object.require<BoxCollider>();
    sausage.returningPos = object.position();
    sausage.frypanPos = {-2, 10, 0};
    sausage._manager = listener;
    sausage.methodToCall = "Report";
    sausage.methodToCall2 = "SecondReport";
    Object &pan = add_zone(kPanTag, {-2, 10, .5f}), &plate = add_zone(kPlateTag, {2, 10, .5f});
    step();

    // The finger goes near the top of the picture, but the sausage stops exactly one unit above
    // its start at 10. The next drag goes near the bottom, where it stops at 10 again.
    carry(kMiddle, {kMiddle.x, 630});
    EXPECT_EQ(object.position().y, 11);
    drag({on_screen(plate).x, 10});
    step(2);
    EXPECT_EQ(object.position().y, 10);
    EXPECT_TRUE(sausage.canMove) << "raw, it passes the plate by";
    drag(on_screen(pan));
    step(2);
    release();
    run(.3f);
    EXPECT_TRUE(is_near(object.position(), sausage.frypanPos));

    // Starts the second trip. A sausage let go halfway now returns to the pan and no longer to
    // where it first lay, and the plate takes it.
    object.send("PanToPlate");
    carry(on_screen(object), kMiddle);
    release();
    run(.3f);
    EXPECT_TRUE(is_near(object.position(), sausage.frypanPos)) << "fried, it goes back to the pan";
    carry(on_screen(object), on_screen(plate));
    // Counted over the whole journey, so neither trip may repeat a report.
    EXPECT_EQ(heard("Report"), 1);
    EXPECT_EQ(heard("SecondReport"), 1);
}

TEST_F(SausageKitchen, ABottleThatMeetsTheBunWhileRightingItselfStillSqueezesUpsideDown) {
    auto& bottle = add_tool<Sausage_SauceBottle>();
    bottle._boxCollider = bottle.object().require<BoxCollider>();
    bottle.sauceToEnable = add_object().hide();
    run(.3f);
    tap(kMiddle);
    // The bun appears where the bottle stands, just after the tap has ended, so the two meet while
    // the bottle is still turning upright.
    add_zone(kBunTag, {});
    run(.5f);
    EXPECT_TRUE(bottle.sauceToEnable->is_shown());
    EXPECT_TRUE(is_near(bottle.object().local_angles(), Sausage_SauceBottle::kTilt, .01f));
}

TEST_F(SausageKitchen, FriesAreDoneOnTheNinetyNinthHeldStepInAnyNumberOfDips) {
    auto& basket = add_tool<Sausage_FriesPan>();
    auto& fries = add_object().add<FriesPortion>();
    basket._friesPortion = fries;
    fries._friesPan = basket;
    fries.fries = fries.barGO = add_object();
    fries.fillBar = add_object().add<Image>();
    fries.matCookedFries = make_material();
    fries.manager = listener;
    fries.methodToCall = "Report";
    // The press counts as the first held step, so dip(50) adds 49 more and dip(1) releases at
    // once.
    auto dip = [&](int steps) {
        press(kMiddle);
        step(steps - 1);
        release();
    };
    wake();
    fries.CanIntract();
    // A hundred held steps would be enough to finish the fries, but a hold begun before they are
    // armed must add nothing.
    dip(100);
    EXPECT_EQ(fries.alpha, 0) << "not armed for a second";
    run(.5f);
    dip(50);
    // 50 and 48 make 98, one short; the single step of the next dip is the ninety-ninth.
    dip(48);
    EXPECT_EQ(heard("Report"), 0);
    dip(1);
    EXPECT_EQ(heard("Report"), 1);
    fries.Reset();
    // After Reset, with no new CanIntract, even 120 steps neither fill the bar nor report.
    dip(120);
    EXPECT_EQ(heard("Report"), 1);
    EXPECT_EQ(fries.fillBar->fill_amount, 0);
    EXPECT_EQ(fries.matCookedFries->color.a, 1);
}

TEST_F(SausageKitchen, AGrillSausageMovesOnlyOnceArmedAndNeverLeavesTheGrill) {
    auto& sausage = add_tool<Sausage_SausageGrill>({0, 0, 20});
    carry(kMiddle, {900, 500});
    // Arming in the middle of a hold must not hand the sausage to a finger that was already down.
    sausage.CanIntract();
    step(2);
    release();
    EXPECT_TRUE(is_near(sausage.object().position(), {0, 0, 20}));
    EXPECT_EQ(times_traced("sound", "button-tap"), 0) << "a press before arming is silent";
    carry(kMiddle, {10, 600});
    // The finger is far to the left and high up, yet the sausage stops half a unit to the left and
    // does not rise.
    EXPECT_TRUE(is_near(sausage.object().position(), {-.5f, 0, 20}));
    EXPECT_EQ(times_traced("sound", "button-tap"), 1);
}

TEST_F(SausageKitchen, TheKnifeIgnoresHastyTapsAndReportsOnTheTapAfterItsLastChop) {
    auto& knife = add_tool<Sausage_KnifeSausageSlice>();
    knife.manager = listener;
    knife.totalCount = 2;
    knife.xIncrement = -.1f;
    knife._slicedSausage = add_object().add<Sausage_SlicedSausage>();
    for (int i = 0; i < 2; ++i) knife._slicedSausage->slicedPieces.push_back(add_object().add<RigidBody>().object());
    // Comes before the knife is armed and must not count as a chop.
    tap(kMiddle);
    knife.object().send("CanIntract");
    // Of two taps in a round the second is too hasty and is ignored; .35 seconds later the knife
    // is ready again. Rounds 1 and 2 chop, round 3 sends SlicedDone, and round 4 must not send it
    // again.
    for (int round = 1; round <= 4; ++round) {
        tap(kMiddle);
        tap(kMiddle);
        run(.35f);
        EXPECT_EQ(knife._slicedSausage->i, std::min(round, 2));
        EXPECT_EQ(times_traced("sound", "button-tap"), std::min(round, 2)) << "the reporting tap is silent";
        EXPECT_EQ(heard("SlicedDone"), round > 2);
    }
    // Two chops of -.1 each; the reporting tap does not move the knife.
    EXPECT_TRUE(is_near(knife.object().position(), {-.2f, 0, 0}));
}

TEST_F(SausageKitchen, ATapOnTheOilLeavesNoSoundRunningAndAHoldReportsOnce) {
    auto& oil = add_tool<Sausage_OilBottle>();
    oil.particle = add_object().hide();
    oil.bowlItemToScale = oil.barGO = add_object();
    oil.fill = add_object().add<Image>();
    oil.methodGO = listener;
    oil.methodToCall = "Report";
    wake();
    oil.CanIntract();
    tap(kMiddle);
    run(1);
    EXPECT_FALSE(sounds._liquidTransferSound->is_playing());

    // A tap straight before the hold checks that what it leaves behind neither silences the pour
    // nor makes it report twice.
    tap(kMiddle);
    press(kMiddle);
    run(.6f);
    EXPECT_TRUE(sounds._liquidTransferSound->is_playing());
    run(4);
    EXPECT_EQ(heard("Report"), 1);
    EXPECT_FALSE(sounds._liquidTransferSound->is_playing());
    EXPECT_FALSE(oil.object().is_shown());
}

TEST_F(SausageKitchen, SaltFinishedByThePressItselfFallsSilent) {
    auto& salt = add_tool<Sausage_Salt>();
    salt.particle = salt.barGO = add_object();
    salt._tweenPos = add_object().add<PositionTween>();
    salt.soundGO = sounds.object();
    salt.soundOnMethod = "PlaySpraySound";
    salt.soundOffMethod = "StopSpraySound";
    salt.canIntract = true;
    // Already full, the salt finishes within the press that starts it. If the message that starts
    // the sound went out after the one that stops it, the spray would be heard on and on.
    salt.fillAmount = 1;
    wake();
    tap(kMiddle);
    EXPECT_FALSE(salt.canIntract);
    EXPECT_FALSE(sounds._oilSpraySound->is_playing());
}

TEST_F(SausageKitchen, TheSprayCoversOnlyInsideItsZoneAndLeavesOnce) {
    auto& spray = add_tool<Sausage_OilSpray>({-5, 0, -4});
    // Both resting places are the starting point, so after the release the spray is back under the
    // middle, where the taps below can hit it while it is leaving.
    spray.returningPos = spray.moveAwayPos = spray.object().position();
    spray._ps = add_object().add<ParticleSystem>();
    spray.barGO = add_object();
    spray.fillBar = add_object().add<Image>();
    spray._manager = listener;
    Clip cover("Cover", 1);
    // Stands in for the scene's animation: the amount rises evenly from 0 to 1 in a second and the
    // end calls OilGreased. The animator starts disabled, so nothing is covered before the spray
    // reaches its zone.
    cover.field(spray, spray.oilSprayAmount, {{0, 0}, {1, 1, Ease::Linear}}).call(1, [&] { spray.OilGreased(); });
    spray._anim = spray.object().add<Animator>().add(std::move(cover));
    spray._anim->disable();
    const Object& zone = add_zone(Sausage_OilSpray::kZoneName, {-8, 0, -4});
    wake();
    spray.CanIntract();
    run(1.1f);

    carry(kMiddle, on_screen(zone));
    run(.5f);
    drag(kMiddle);
    run(1);
    // Half a second inside the zone gives about .5, and the second outside adds nothing. The .7
    // seconds that follow inside carry it past 1.
    EXPECT_NEAR(spray.fillBar->fill_amount, .5f, .05f);
    drag(on_screen(zone));
    run(.7f);
    release();
    for (int i = 0; i < 3; ++i) {
        run(.21f);
        tap(kMiddle);
    }
    run(2);
    EXPECT_EQ(heard("OilGreased"), 1);
}

TEST_F(EngineTest, WithEffectsOffTheStoveLightsAndReportsInSilence) {
    ::MyUtils::SetBool(::MyConstants::SFX_KEY_SOUND, false);
    game.add_scene("OnePot", build_one_pot);
    load_scene("OnePot");
    run(1);
    auto& knob = *find_first<Sausage_StoveBtn>();
    knob.CanIntract();
    run(.6f);
    // Counted before the press, so the comparison covers what the knob itself causes. The steam
    // and the report must not depend on a sound being played.
    const size_t sounds = traced("sound").size();
    knob.object().notify([](Component& component) { component.on_press(); });
    run(.5f);
    EXPECT_TRUE(knob.potSteamParticle->is_shown());
    EXPECT_EQ(times_traced("message", "StoveIgnited"), 1);
    EXPECT_EQ(traced("sound").size(), sounds);
    ::MyUtils::SetBool(::MyConstants::SFX_KEY_SOUND, true);
}

TEST_F(EngineTest, TheOnePotOvenSwitchWaitsForTheShutDoor) {
    game.add_scene("OnePot", build_one_pot);
    load_scene("OnePot");
    run(1);
    Object& button = find_first<Sausage_OvenButton>()->object();
    const auto press = [&] {
        button.notify([](Component& component) { component.on_press(); });
        return times_traced("message", "DoorCloseNowBaking");
    };
    EXPECT_EQ(press(), 0);
    button.send("CanStartOven");
    EXPECT_EQ(press(), 1);
}

}  // namespace
}  // namespace susuage
