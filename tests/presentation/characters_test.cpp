/*
 * Runs scripted characters against the game clock and compares the animation state, place and
 * heading at chosen moments. The fixture gives one body an Animator that knows the states of all
 * the timetables; add_timetable puts the component under test on that body, and expect_timetable
 * advances the time and compares. Moments are absolute game times, so they must rise throughout a
 * test, even over several calls.
 */
#include "presentation/character_animation.h"
#include "presentation/look_towards_mouse.h"
#include "tests/support/engine_test.h"

namespace {

class Characters : public EngineTest {
protected:
    struct Moment {
        float time;
        const char* state;
        Vec3 at;
        float heading;
    };

    Characters() {
        for (const char* state :
             {"Rest", "Idle", "Walking", "Excited", "Clap1", "Clap2", "walking", "happy", "dancing"})
            animator.add(Clip(state, 1));
    }

    template <class T>
    T& add_timetable() {
        T& timetable = body.add<T>();
        timetable._anim = animator;
        return timetable;
    }

    void expect_timetable(std::initializer_list<Moment> moments) {
        for (const Moment& moment : moments) {
            // Runs only the time still missing: after a moment at 1.9, one at 3.1 runs 1.2 seconds
            // more.
            run(moment.time - game_time());
            SCOPED_TRACE(moment.time);
            EXPECT_EQ(animator.state(), moment.state);
            EXPECT_TRUE(is_near(body.local_position(), moment.at, 0.06f));
            // Compares as an angle, so a whole turn makes no difference: -187 and 173 are the same
            // heading.
            EXPECT_NEAR(angle_between(body.local_angles().y, moment.heading), 0, 2);
        }
    }

    // Must stay ahead of animator, whose initializer uses it.
    Object& body = add_object();
    Animator& animator = body.add<Animator>();
};

TEST_F(Characters, MenuChefStrollsAndStartsOver) {
    add_timetable<CharacterAnimation>();
    // Moments set close on either side of a change pin it down: Idle at 0.9 and Excited at 1.1 put
    // the change near one second. The last one finds the chef at the origin again.
    expect_timetable({{0.9f, "Idle", {}, 0},
                      {1.1f, "Excited", {}, 0},
                      {14.5f, "Excited", {0.7f, 0, 0}, -90},
                      {24.5f, "Clap2", {0, 0, 0.268f}, 0},
                      {26.1f, "Excited", {0, 0, 0.268f}, 0},
                      {33.5f, "Clap2", {}, 0}});
}

TEST_F(Characters, ValentineAndBack) {
    add_timetable<ValentineCharacterAnimation>();
    // The last two moments enclose the restart, where dancing gives way to walking.
    expect_timetable({{7, "happy", {0, 0, -0.3f}, 0},
                      {16, "happy", {1.02f, 0, 0.32f}, -160},
                      {30.9f, "dancing", {}, 0},
                      {31.1f, "walking", {}, 0}});
}

TEST_F(Characters, PizzaChefAndBack) {
    add_timetable<PizzaCharacterAnimation>();
    expect_timetable({{7, "happy", {0, 0, -9}, 0}, {16.5f, "walking", {8, 0, 0}, 8}, {28.9f, "dancing", {}, 0}});
}

TEST_F(Characters, DonutChefTurnsRoundAndDances) {
    add_timetable<DonutGame::CharacterGamePlay>().character = body;
    expect_timetable({{4.9f, "walking", {}, 0}, {6.1f, "dancing", {}, -187}});
}

TEST_F(Characters, ApplauseAlternatesAndRequestsFireOnceInOrder) {
    // Turned away at the start, so that the heading 0 at 3.1 must be the component's own doing.
    body.set_local_angles({0, 90, 0});
    auto& chef = add_timetable<CharacterGamePlay>();
    expect_timetable({{1.9f, "Walking", {}, 90}, {3.1f, "Clap2", {}, 0}, {5.1f, "Excited", {}, 0}});
    // Both requests are made at once. Idle is seen first and the clapping later, and by then both
    // flags must have been cleared.
    chef.idle = chef.clap1 = true;
    expect_timetable({{5.2f, "Idle", {}, 0}, {8.1f, "Clap2", {}, 0}});
    EXPECT_FALSE(chef.idle || chef.clap1);
}

TEST_F(Characters, GazeFollowsAMovingFingerOrAHeldMouseButNotAFingerAtRest) {
    add_camera({0, 2, -5});
    auto& gaze = body.add<LookTowardsMouse>();
    const Vec2 right = on_screen(add_object("Right", {{2, 0, 0}}));
    const Vec2 left = on_screen(add_object("Left", {{-2, 0, 0}}));
    step();
    const Vec3 at_rest = body.forward();
    press(right);
    run(1);
    // A finger that only rests for a second must not turn the head.
    EXPECT_TRUE(is_near(body.forward(), at_rest));
    // Moves one pixel to and fro, so the finger keeps moving while it still points at the same
    // object.
    for (int wiggle = 0; wiggle < 240; wiggle++) drag(right + Vec2(wiggle % 2, 0));
    EXPECT_TRUE(is_near(body.forward(), {1, 0, 0}, 0.02f));
    release();
    // The mouse is held still here, and unlike the finger it must turn the gaze.
    press(left, Touch::kMouse);
    run(2);
    EXPECT_TRUE(is_near(body.forward(), {-1, 0, 0}, 0.01f));
    drag({100, 630}, Touch::kMouse);
    run(2);
    // The drag to (100, 630) must leave the target point and the gaze where they were.
    EXPECT_TRUE(is_near(gaze.targetPoint, {-2, 0, 0}, 0.01f));
    EXPECT_TRUE(is_near(body.forward(), {-1, 0, 0}, 0.01f));
}

}  // namespace
