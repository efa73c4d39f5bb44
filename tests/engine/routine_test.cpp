/*
 * Checks when coroutines hosted by a component resume and what ends them. The counter's routines
 * raise a number as they pass their waits, so the number tells how far each has come. The expected
 * counts rest on a clock of 120 steps a second.
 */
#include "tests/support/engine_test.h"

namespace {

using Routines = EngineTest;

struct Counter : Component {
    int count = 0;

    Routine CountE(float pause) {
        // The count goes up after each wait, not before it, so it equals the number of finished
        // waits.
        for (;; ++count) co_await seconds(pause);
    }
    Routine OnceE() {
        co_await seconds(0.1f);
        ++count;
    }
    Routine TwiceE() {
        co_await OnceE();
        co_await OnceE();
    }
    Routine HideE() {
        object().hide();
        ++count;
        co_await next_step();
        ++count;
    }
};

TEST_F(Routines, AWaitEndsOnTheFirstLaterStepAtOrAfterItsTime) {
    // At 120 steps a second, 0.03 seconds is 3.6 steps, so the wait ends on the fourth. A pause of
    // 0 still waits for the next step.
    for (auto [pause, steps] : {std::pair{0.f, 1}, {0.1f, 12}, {0.03f, 4}, {1.2f, 144}}) {
        auto& counter = add_object().add<Counter>();
        counter.start(counter.CountE(pause));
        // Stops one step short of the tenth wait's end. Each wait is rounded up by itself, so ten
        // of 0.03 take 40 steps, not 36.
        step(steps * 10 - 1);
        EXPECT_EQ(counter.count, 9) << pause;
        step();
        EXPECT_EQ(counter.count, 10) << pause;
    }
}

TEST_F(Routines, OneRunsAnotherInPlace) {
    auto& counter = add_object().add<Counter>();
    counter.start(counter.TwiceE());
    // Each inner routine waits 12 steps. The second begins on the step where the first ends, so
    // both are done after 24.
    step(23);
    EXPECT_EQ(counter.count, 1);
    step();
    EXPECT_EQ(counter.count, 2);
}

TEST_F(Routines, TheyEndWhenTheHostIsHiddenOrTheOwnerDiesButNotWhenDisabled) {
    auto &disabled = add_object().add<Counter>(), &blinked = add_object().add<Counter>();
    auto &hider = add_object().add<Counter>(), &guest = add_object().add<Counter>();
    disabled.start(disabled.CountE(0));
    blinked.start(blinked.CountE(0));
    hider.start(hider.HideE());
    // The host of this routine is one component and its owner another; it must end when the owner
    // is destroyed.
    disabled.start(guest.CountE(0));
    disabled.disable();
    blinked.object().hide().show();
    guest.object().destroy();
    step(5);
    EXPECT_EQ(disabled.count, 5);
    // Showing the object again does not revive a routine that hiding has ended.
    EXPECT_EQ(blinked.count, 0);
    // The routine that hides its own host runs on to its next wait, and there it ends.
    EXPECT_EQ(hider.count, 1);
}

TEST_F(Routines, StoppingByNameSparesTheUnnamed) {
    auto& counter = add_object().add<Counter>();
    counter.start("CountE", counter.CountE(0));
    counter.start(counter.CountE(0));
    counter.stop("CountE");
    step(3);
    // Had the named routine gone on too, the count would be 6.
    EXPECT_EQ(counter.count, 3);
}

TEST_F(Routines, DelayedCallsRunOnGameTimeEvenWhenHidden) {
    auto& counter = add_object().add<Counter>();
    counter.call_repeating("Tick", 0.5f, 0.25f, [&] { ++counter.count; });
    counter.object().hide();
    set_time_scale(0);
    run(2);
    set_time_scale(1);
    run(1);
    counter.cancel_calls("Tick");
    run(1);
    // The two frozen seconds count for nothing. In the second that follows, calls come at 0.5,
    // 0.75 and 1, and after cancelling there are no more.
    EXPECT_EQ(counter.count, 3);
}

}  // namespace
