/*
 * Checks that the exit and pause popups share one time scale without leaving the game frozen by
 * mistake. The scene builder makes both and stores them in the fixture's references, so reloading
 * the level points exit and pause at the new pair. Tests click through single letters, which also
 * lets a random run record its clicks as text.
 */
#include "shell/exit.h"
#include "shell/pause.h"
#include "tests/support/engine_test.h"

namespace {

class Popups : public EngineTest {
protected:
    Popups() {
        game.add_scene("level", [this](Object& root) {
            exit = root.add_child("Exit").add<Exit>();
            exit->exitPopupParent = exit->object().add_child("Root").hide();
            exit->popup = exit->exitPopupParent->add_child("Panel", {.scale = Vec3(0)});
            pause = root.add_child("Pause").add<Pause>();
            pause->pausePopupParent = pause->object().add_child("Root").hide();
            pause->popup = pause->pausePopupParent->add_child("Panel", {.scale = Vec3(0)});
        });
        game.launch();
        step();
    }

    // 'P'ause, 'R'esume, e'X'it and 'N'o.
    void click(char button) {
        if (button == 'P') pause->PauseClicked();
        if (button == 'R') pause->ResumeClick();
        if (button == 'X') exit->ExitClicked();
        if (button == 'N') exit->NoClick();
    }

    // A panel still growing or shrinking has a scale other than 1 and doesn't count as in view.
    static bool in_view(const Object& panel) { return panel.is_active() && panel.local_scale().x == 1; }

    Ref<Exit> exit;
    Ref<Pause> pause;
};

TEST_F(Popups, ExitFreezesOnlyOnceTheSceneHasSettledAndNotWhenItIsBeingLeft) {
    const auto freezes = [&] {
        click('X');
        step();
        const bool frozen = time_scale() == 0;
        click('N');
        return frozen;
    };
    run(2.9f);
    EXPECT_FALSE(freezes());
    run(0.1f);
    EXPECT_TRUE(freezes());

    // Home starts leaving the scene. From then on the exit popup must not freeze the game, even
    // after StopIEnum and another four seconds.
    pause->Home();
    step(2);
    exit->StopIEnum();
    run(4);
    EXPECT_FALSE(freezes());
}

TEST_F(Popups, ClosingExitOverThePausePopupLeavesTheGameFrozenUntilResume) {
    run(3);
    // After the N the exit popup is gone but the pause popup is still open, so the scale must stay
    // 0 until R.
    for (char button : {'P', 'X', 'N'}) {
        click(button);
        run(0.6f);
        EXPECT_EQ(time_scale(), 0) << button;
    }
    EXPECT_FALSE(exit->exitPopupParent->is_shown());
    click('R');
    EXPECT_EQ(time_scale(), 1);
}

TEST_F(Popups, NoOrderOrSpeedOfClicksLeavesAFreezeWithoutAPopupOrAPopupHalfClosed) {
    run(3);
    constexpr int kGaps[] = {0, 1, 12, 24, 26, 59};
    Random random(1);
    for (int round = 0; round < 1500; ++round) {
        std::string clicks;
        for (int i = random.integer(1, 6); i > 0; --i) {
            // The upper bound is exclusive: 4 would pick the string's terminator. A round
            // therefore has one to five clicks.
            const char button = "PRXN"[random.integer(0, 4)];
            const int gap = kGaps[random.integer(0, std::size(kGaps))];
            click(button);
            step(gap);
            clicks += button + std::to_string(gap);
        }
        run(0.6f);
        // A letter that wasn't clicked gives npos, and adding 1 wraps it to 0, below any real
        // position. For "P0X12", P gives 1 against 0 for R, so pause must be in view.
        const auto is_last = [&](char open, char close) { return clicks.rfind(open) + 1 > clicks.rfind(close) + 1; };
        ASSERT_EQ(in_view(pause->popup), is_last('P', 'R')) << clicks;
        ASSERT_EQ(in_view(exit->popup), is_last('X', 'N')) << clicks;
        ASSERT_EQ(pause->pausePopupParent->is_shown(), in_view(pause->popup)) << clicks;
        ASSERT_EQ(exit->exitPopupParent->is_shown(), in_view(exit->popup)) << clicks;
        ASSERT_TRUE(time_scale() == 1 || in_view(pause->popup) || in_view(exit->popup)) << clicks;
        // Closing both popups gives the next round a clean start, since its text holds none of
        // these clicks.
        click('R');
        click('N');
        run(0.6f);
    }
}

TEST_F(Popups, NoFreezeOutlivesItsScene) {
    for (char button : {'P', 'X'}) {
        for (int steps : {0, 23, 60}) {
            // The exit popup doesn't freeze the game in a scene's first three seconds, so a
            // shorter wait would leave nothing to outlive the scene.
            run(3.1f);
            click(button);
            step(steps);
            load_scene("level");
            step(2);
            EXPECT_EQ(time_scale(), 1) << button << steps;
            EXPECT_FALSE(Exit::stopExitPopUp) << button << steps;
        }
    }
}

}  // namespace
