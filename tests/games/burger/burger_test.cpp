/*
 * Runs the burger game's story text and its real scenes, checking that steps happen once, in order
 * and with the right sounds. BurgerLevel loads the main scene, and its helpers jump ahead by
 * calling the manager's methods directly before carrying real objects with the finger. go_to_sauce
 * has to come before go_on_to_toppings, since the toppings are reached from the sauce step.
 * Results are read from the manager's public state and from the running trace of messages, sounds
 * and logs, which adds up over a test, so several checks compare against an earlier count.
 */
#include "content/scenes/catalogue.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "games/burger/bun_manager.h"
#include "games/burger/movers.h"
#include "games/burger/sauce.h"
#include "games/burger/story.h"
#include "games/burger/stove.h"
#include "games/common/moves.h"
#include "shell/my_constants.h"
#include "shell/scene_names.h"
#include "tests/support/engine_test.h"

namespace {

using Manager = BurgerMakingMANAGER;
using State = Manager::GameState;

// Takes the place of the story's manager and notes the game time of each GameStart, so that both
// the number of starts and their moment can be checked.
struct StoryListener : Component {
    void messages(Messages& m) override {
        m.add("GameStart", [this] { starts.push_back(game_time()); });
    }
    std::vector<double> starts;
};

using BurgerStory = EngineTest;

TEST_F(BurgerStory, SkipsEmptyLinesAndStartsTheGameOnce) {
    // A second's delay, then for each line a second for every eight letters and two more to read it.
    const std::pair<std::vector<std::string>, double> cases[] = {
        {{}, 1}, {{""}, 1}, {{"Hi there"}, 4}, {{"", "Hi there", "", "Cook", ""}, 6.5}};
    for (const auto& [lines, seconds] : cases) {
        auto& listener = add_object().add<StoryListener>();
        auto& story = add_object().add<StoryTovin>();
        story.storyText = lines;
        story.textGO = add_object().hide().add<Text>();
        story.manager = listener.object();
        const double began = game_time();
        // Runs well past the longest case, so that a second start would have time to show up in
        // the count.
        run(10);
        ASSERT_EQ(listener.starts.size(), 1u);
        EXPECT_NEAR(listener.starts[0] - began, seconds, 0.06);
    }
}

// The real scenes, with the long stretches between the moments that matter left out.
class BurgerLevel : public EngineTest {
protected:
    BurgerLevel() {
        // Several tests count traced sounds, so the sound setting is put in a known state before
        // the scene loads.
        MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
        add_scenes(game);
        load_scene("BurgerMaking");
        run(12);
    }

    static Manager& manager() { return *find_first<Manager>(); }
    static Object& named(const char* name) { return Ref<Object>(find_object(name)); }
    static Vec2 widget(const char* name) { return canvas_to_screen(named(name).position()); }

    // Reaches the target at the 60th move and holds still there for the last 30, so the object has
    // time to arrive before the finger lifts.
    void carry(Vec2 from, Vec2 to) {
        press(from);
        for (int i = 1; i <= 90; ++i) drag(glm::mix(from, to, std::min(1.f, i / 60.f)));
        release();
    }
    // Skips the bun and patty scenes by reporting the patty as made, then puts the bun top on its
    // plate, which the sauce step waits for.
    void go_to_sauce() {
        manager().bunMakerItems->hide();
        manager().PattyMade();
        run(9);
        carry(on_screen(named("BunTop")), on_screen(named("BunTopPlate")));
        run(5);
    }
    // Confirms the sauce and then carries the patty to its place. If the sauce has been confirmed
    // already, the extra MaskingDone is ignored and the rest still works.
    void go_on_to_toppings() {
        manager().MaskingDone();
        run(3);
        carry(on_screen(named("Patty")), on_screen(named("PattyPlace")));
        run(5);
    }
    // The two ends come from different spaces: the item is a canvas widget, while the target is an
    // object in the world seen through the camera.
    void lay(const char* item) { carry(widget(item), on_screen(manager().toppingCollider)); }
};

TEST_F(BurgerLevel, EachInnerSceneIsLoadedOnceInTheClearAndReportsOnce) {
    // The double taps and double button calls in this test all ask the same thing: a second
    // request during a change of scene must neither load another copy nor send the message again.
    for (int i = 0; i < 2; ++i) tap(on_screen(named("BunItems")));
    run(2);
    ASSERT_EQ(find_all<BunMakingManager>().size(), 1u);
    EXPECT_FALSE(manager()._fade->object().is_active());
    // While an inner scene is open the manager's own camera is not the main one; the last check of
    // the test expects it to be main again.
    EXPECT_FALSE(manager().cameraGO.is(main_camera().object()));

    for (int i = 0; i < 2; ++i) find_first<BunMakingManager>()->NextButton();
    run(7);
    EXPECT_FALSE(is_scene_loaded("BunMaking"));
    EXPECT_EQ(times_traced("message", "BunMade"), 1);
    ASSERT_EQ(find_all<Burger_PattyManager>().size(), 1u);

    for (int i = 0; i < 2; ++i) find_first<Burger_PattyManager>()->NexButton();
    run(2);
    EXPECT_FALSE(is_scene_loaded("PattyOrSteakMaking"));
    EXPECT_EQ(times_traced("message", "PattyMade"), 1);
    EXPECT_TRUE(manager().cameraGO.is(main_camera().object()));
}

TEST_F(BurgerLevel, TheKnobWaitsToBeArmedAndPausingLeavesAnInnerSceneInSilence) {
    manager().BunMade();
    run(6);
    auto& patty = *find_first<Burger_PattyManager>();
    cut_to_station(patty.cameraGO, patty.fryingCamPos);
    tap(on_screen(named("StoveKnob")));
    // Before it is armed the knob does react to the tap, as the log shows, but the stove stays
    // silent. The same tap after CanIntract gives the sound.
    EXPECT_EQ(times_traced("log", "Ignition"), 1);
    EXPECT_EQ(times_traced("sound", "stove"), 0);

    patty._stoveBtn->CanIntract();
    run(1);
    tap(on_screen(named("StoveKnob")));
    EXPECT_EQ(times_traced("sound", "stove"), 1);

    run(5);
    for (const char* button : {"PauseButton", "PauseHome"}) {
        tap(widget(button));
        run(3);
    }
    EXPECT_EQ(active_scene_name(), kHubScene);
    EXPECT_FALSE(is_scene_loaded("PattyOrSteakMaking"));
    // After leaving for the hub, a looping source may go on only if it is music; a stove still
    // sizzling would fail here.
    for (const AudioSource& source : playing_sources()) EXPECT_TRUE(source.is_music || !source.loop);
}

TEST_F(BurgerLevel, ASteakLetGoBesideThePanSlidesHomeAndIsHintedAgain) {
    manager().BunMade();
    run(6);
    find_first<Burger_PattyManager>()->SteakBurger();
    run(2.5f);
    auto& steak = *find_first<Burger_SteakPeice>();
    const size_t heard = traced("sound").size();
    press(on_screen(steak.object()));
    // A drag this short leaves the steak beside the pan, so the release must send it back to
    // returningPos and not count as a transfer.
    drag(on_screen(steak.object()) - Vec2(0, 20));
    EXPECT_FALSE(steak.hintGO->is_shown());
    release();
    run(0.6f);
    EXPECT_TRUE(steak.hintGO->is_shown());
    EXPECT_TRUE(is_near(steak.object().local_position(), steak.returningPos));
    EXPECT_EQ(traced("sound").size(), heard);  // the steak is handled in silence
}

TEST_F(BurgerLevel, ASauceRubsOutOtherSaucesAndTheLettuceButNotItself) {
    go_to_sauce();
    const Vec2 bun = on_screen(named("Sauce"));
    const auto stamps = [](const char* name) {
        return std::ranges::count_if(named("Stamps").children(),
                                     [=](const auto& stamp) { return stamp->name == name; });
    };
    const auto stroke = [&](const char* item) {
        press(widget(item));
        // Moves through 81 places from -80 to 80. The stamp limits in this test are judged against
        // that number.
        for (int x = -80; x <= 80; x += 2) drag(bun + Vec2(x, 0));
        release();
    };
    carry(widget("Sauce3"), {100, 100});
    EXPECT_FALSE(manager().lettuceGO->is_shown());
    carry(widget("Sauce3"), bun);
    EXPECT_TRUE(manager().lettuceGO->is_shown());

    stroke("Sauce0");
    stroke("Sauce0");
    EXPECT_FALSE(manager().lettuceGO->is_shown());
    // More than 150 needs the stamps of both strokes, up to 81 each, to survive together. A sauce
    // that rubbed itself out would leave about one stroke's worth.
    EXPECT_GT(stamps("Stamp0"), 150);
    stroke("Sauce1");
    EXPECT_LT(stamps("Stamp0"), 10);
    EXPECT_GT(stamps("Stamp1"), 70);
}

TEST_F(BurgerLevel, ConfirmAndBackActOnlyInTheirOwnStep) {
    manager().MaskingDone();
    // Neither button may act before the sauce step has begun.
    manager().BackButton();
    EXPECT_EQ(manager()._gameState, State::BunMaking);

    go_to_sauce();
    manager().BackButton();
    // The second confirmation must not count, and the BackButton right after it comes too early to
    // undo the step, so the state is still Topping a second later.
    for (int i = 0; i < 2; ++i) manager().MaskingDone();
    manager().BackButton();
    run(1);
    EXPECT_EQ(manager()._gameState, State::Topping);
    // The topping bar stays away until the patty has been put in its place, which
    // go_on_to_toppings does next.
    EXPECT_FALSE(manager().toppingBar->is_shown());

    go_on_to_toppings();
    lay("Topping0");
    manager().BackButton();
    manager().MaskingDone();  // before the sauces are back
    run(2);
    EXPECT_EQ(manager()._gameState, State::KetchupMasking);
    // Going back throws away what was laid and resets the height, so that the next stack starts
    // from the first layer again.
    EXPECT_TRUE(manager().toppingCollider->children().empty());
    EXPECT_EQ(manager().yPosTopping, Manager::kFirstLayer);
}

TEST_F(BurgerLevel, OnlyCheeseAndLettuceEndTheToppingsAndTheBurgerClosesOnce) {
    go_to_sauce();
    go_on_to_toppings();
    // Six pieces of this topping neither end the step nor raise yIncreaseCount, so the number of
    // pieces alone decides nothing.
    for (int i = 0; i < 6; ++i) lay("Topping2");
    const size_t heard = traced("sound").size();
    carry(widget("Topping3"), {100, 300});
    EXPECT_EQ(traced("sound").size(), heard + 1);  // picked, and lost without a sound
    EXPECT_EQ(manager().toppingCollider->children().size(), 6u);
    EXPECT_EQ(manager().yIncreaseCount, 0);

    for (const char* item : {"Topping0", "Topping2", "Topping1", "Topping2"}) lay(item);
    EXPECT_EQ(manager()._gameState, State::Topping);
    // Picking this one ends the toppings, and laying it raises the stack a sixth time: one chime for each.
    const int chimes = times_traced("sound", "step-done");
    lay("Topping0");
    EXPECT_EQ(manager().yIncreaseCount, 6);
    EXPECT_EQ(times_traced("sound", "step-done"), chimes + 2);
    manager().ToppingDecreaseYpos();
    EXPECT_NEAR(manager().yPosTopping, -0.267f, 1e-5f);

    run(3);
    carry(on_screen(named("ClosingTop")), on_screen(manager().toppingCollider));
    // Switching the collider off and on lets the closing top, which lies inside it, touch it
    // afresh. The message must still have been sent once.
    for (bool enabled : {false, true}) {
        manager().toppingCollider->require<BoxCollider>().set_enabled(enabled);
        step(2);
    }
    EXPECT_EQ(times_traced("message", "BunTopTransferAfterPattyE"), 1);
}

TEST_F(BurgerLevel, ThePanHoldsThePattyHoweverItIsTapped) {
    manager().BunMade();
    run(6);
    auto& patty_manager = *find_first<Burger_PattyManager>();
    patty_manager.BeefBurger();
    run(2);
    patty_manager.object().send("SmallPattyTransferedE");
    run(4);
    tap(on_screen(named("StoveKnob")));
    run(1.5f);
    Object& patty = named("FryingPatty");
    const Vec3 middle = patty.local_position();
    // Allows almost no change in height and a drift of 0.045 across the pan, both measured from
    // where the patty lay before the first tap.
    const auto in_the_pan = [&] {
        const Vec3 off = patty.local_position() - middle;
        return std::abs(off.y) < .002f && std::hypot(off.x, off.z) < .045f;
    };
    // Back to back, a few a second, and now and then a pause for the patty to come to rest, each from the middle.
    for (const int steps_between : {0, 1, 5, 20, 45, 90}) {
        patty.set_local_position(middle);
        // Without clearing the velocity, the push from the previous round's last tap would carry
        // over into this one.
        patty.require<RigidBody>().velocity = Vec3(0);
        for (int i = 0; i < 40; ++i) {
            tap(on_screen(patty));
            // Taps 0, 9, 18, 27 and 36 add 240 steps to the wait. In the round with 0 steps
            // between taps, these pauses are the only times the position is checked.
            for (int k = 0; k < steps_between + (i % 9 == 0 ? 240 : 0); ++k) {
                step();
                const Vec3 at = patty.local_position();
                ASSERT_TRUE(in_the_pan()) << "tap " << i << " of those " << steps_between << " steps apart left it at "
                                          << at.x << ", " << at.y << ", " << at.z;
            }
        }
    }
    // One at rest on either of the pan's middle lines takes no nudge, so not every tap counts.
    EXPECT_GT(times_traced("log", "Patty nudged"), 150);
}

}  // namespace
