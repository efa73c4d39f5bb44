/*
 * Checks movement over time: eases, tweens, sequences, spins and animation clips. Each test starts
 * a motion, runs the clock to a chosen moment and compares the pose with a value worked out by
 * hand. Many of them interfere halfway, by a second tween, a disabled component or a pose set
 * directly, to fix who owns the pose afterwards. Messages are counted through the engine's trace.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_component.h"
#include "tests/support/engine_test.h"

namespace {

using Motion = EngineTest;

// Its handler does nothing; it gives the message a receiver, and the trace does the counting.
struct Listener : Component {
    void messages(Messages& m) override {
        m.add("Ping", [] {});
    }
};

TEST_F(Motion, EveryEaseIsContinuousAndMirrorsBack) {
    // Relies on Punch being the last ease in the enum; one added after it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::Punch); ++i) {
        Ease ease = static_cast<Ease>(i);
        // A thousandth of the time may move the value by 0.05 at most, which lets steep eases pass
        // but not a jump.
        for (int k = 0; k < 1000; ++k) ASSERT_NEAR(eased(ease, k / 1000.f), eased(ease, (k + 1) / 1000.f), 0.05f) << i;
        EXPECT_EQ(mirrored(mirrored(ease)), ease);
    }
    EXPECT_EQ(mirrored(Ease::InBack), Ease::OutBack);
    EXPECT_GT(eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(Motion, ADelayedTweenTakesOverFromWhereTheRunningOneHasGot) {
    Object& thing = add_object();
    glide(thing, {10, 0, 0}, 1);
    glide(thing, {0.3f, 4, 0}, 0.5f, Ease::Linear, 0.5f);
    resize(thing, Vec3(3), 1);
    run(0.75f);
    // The second glide takes over at 0.5 seconds, when x is about 5.1. Halfway through it, x is
    // (5.1 + 0.3) / 2 = 2.7 and y is 4 / 2 = 2. The resize runs alongside and is not replaced.
    EXPECT_TRUE(is_near(thing.local_position(), {2.69f, 2, 0}, 0.05f));
    run(0.25f);
    EXPECT_EQ(thing.local_position(), Vec3(0.3f, 4, 0));
    EXPECT_EQ(thing.local_scale(), Vec3(3));
    EXPECT_FALSE(is_tweening(thing));
}

TEST_F(Motion, TweensPauseWhileHiddenOrFrozenUnlessOnRealTime) {
    Object &hidden = add_object(), &frozen = add_object(), &popup = add_object();
    glide(hidden, kUp, 1);
    hidden.hide();
    run(1);
    set_time_scale(0);
    glide(frozen, kUp, 1);
    move_to(popup, kUp, {.real_time = true});
    run(1);
    // The hidden object's tween waits for it to be shown, the frozen one for game time, so neither
    // has moved after a full second each.
    EXPECT_EQ(hidden.position() + frozen.position(), Vec3(0));
    EXPECT_EQ(popup.position(), kUp);
}

TEST_F(Motion, RotationsGoTheShortWayAndOneAxisMovesLeaveTheOthers) {
    Object& thing = add_object("Thing", {.angles = {0, 10, 0}});
    turn(thing, {0, 330, 0}, 1);
    move_to(thing, Axis::Y, 2, {.ease = Ease::Linear});
    run(0.5f);
    // From 10 to 330 the short way is 40 degrees back through 0, so halfway is -10, read as 350.
    EXPECT_NEAR(thing.local_angles().y, 350, 1e-2f);
    thing.set_local_position({7, 0, 0});
    run(0.5f);
    // The tween wrote y alone: x keeps the 7 set halfway, and y still ends at 2 although it was
    // set to 0.
    EXPECT_EQ(thing.position(), Vec3(7, 2, 0));
}

TEST_F(Motion, WobblesEndWhereTheyBeganEvenWhenInterrupted) {
    Object& thing = add_object("Thing", {.at = {1, 2, 3}});
    thing.add<Listener>();
    punch_position(thing, Vec3(1), {});
    run(0.1f);
    EXPECT_NE(thing.position(), Vec3(1, 2, 3));
    // The thing is off its place when the shake starts. Were that spot taken as home, it would end
    // there and not at (1, 2, 3).
    shake_position(thing, Vec3(1), {.on_complete = "Ping"});
    run(1.5f);
    EXPECT_TRUE(is_near(thing.position(), {1, 2, 3}));
    EXPECT_EQ(times_traced("message", "Ping"), 1);
}

TEST_F(Motion, ASequenceRunsItsItemsInTurn) {
    Object& thing = add_object();
    bool done = false;
    play_sequence(thing.add<Listener>()).move_x(thing, 4, 0.5f).wait(0.25f).scale(thing, Vec3(2), 0.25f).then([&] {
        done = true;
    });
    // The move ends at 0.5 and the wait at 0.75, so the scaling is just about to begin. It ends at
    // 1, and then the callback runs.
    run(0.75f);
    EXPECT_EQ(thing.position().x, 4);
    EXPECT_TRUE(!done && is_near(thing.local_scale(), Vec3(1), 1e-3f));
    run(0.25f);
    EXPECT_TRUE(done && thing.local_scale() == Vec3(2));
}

TEST_F(Motion, ATweenComponentHoldsItsPlaceAndFinishesOnce) {
    auto& tween = add_object().add<PositionTween>();
    int finished = 0;
    tween.to = {2, 0, 0};
    tween.on_finished.add([&] { ++finished; });
    run(0.5f);
    tween.disable();
    run(3);
    // Disabled halfway to 2, the tween stays at 1 for three seconds and resumes from there when
    // enabled.
    EXPECT_NEAR(tween.object().position().x, 1, 1e-3f);
    tween.enable();
    run(3);
    EXPECT_TRUE(finished == 1 && !tween.is_enabled());
    tween.play_reverse();
    run(1);
    EXPECT_EQ(tween.object().position().x, 0);
    tween.play_forward();
    run(1);
    // The finished component must leave the position alone, or this move from 2 to 5 would be
    // pulled back.
    move_by(tween.object(), {3, 0, 0}, {});
    run(1);
    EXPECT_EQ(tween.object().position().x, 5);
}

TEST_F(Motion, ASpinGoesOnFromATurnByHand) {
    Object& cake = add_object();
    add_spin(cake, {0, 100, 0}, 1);
    run(0.5f);
    cake.set_local_angles({0, 5, 0});
    run(2);
    // The spin adds 200 degrees to the 5 set by hand. Had it kept its own count, the angle would
    // be 250.
    EXPECT_NEAR(cake.local_angles().y, 205, 0.1f);
}

TEST_F(Motion, ClipsSendEachEventOnceALapAndADisabledAnimatorWritesNothing) {
    Object& thing = add_object();
    thing.add<Listener>();
    auto& animator = thing.add<Animator>();
    animator.add(Clip("rise", 1).position(thing, {{0, Vec3(0)}, {1, kUp, Ease::Linear}}).event(1, "Ping"));
    animator.add(Clip("tick", 0.5f).looping().event(0, "Ping"));
    run(0.5f);
    animator.disable();
    thing.set_local_position(Vec3(9));
    run(1);
    // The disabled animator must neither move the thing back nor advance the clip.
    EXPECT_EQ(thing.position(), Vec3(9));
    animator.enable();
    run(2);
    EXPECT_EQ(thing.position(), kUp);
    // The clip has long reached its end, where the event lies, and still sends it once.
    EXPECT_EQ(times_traced("message", "Ping"), 1);
    animator.set_trigger("nothing");
    animator.set_trigger("tick");
    run(1.25f);
    // The looping clip starts laps at 0, 0.5 and 1 second, which adds three messages to the
    // earlier one. The unknown trigger before it changed nothing.
    EXPECT_EQ(times_traced("message", "Ping"), 4);
    EXPECT_THROW(thing.add<ClipPlayer>().play("missing"), EngineError);
}

}  // namespace
