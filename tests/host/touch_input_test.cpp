/*
 * Checks how window points become picture points and how SDL finger events become the touches the
 * game sees. The fixture feeds made-up events to a TouchInput, delivers them for a span of game
 * time and then runs the steps that fill that span. Delivery has to come first, or the steps would
 * find no new touches.
 */
#include "host/touch_input.h"

#include <SDL.h>

#include "tests/support/engine_test.h"

namespace {

TEST(Letterbox, MapsWindowPointsOntoThePicture) {
    // The picture is 200 by 100 with y upwards. A window of 600 by 200 shows it at double size
    // with borders of 100, so (200, 50) becomes x = (200 - 100) / 2 = 50 and y = 100 - 50 / 2 =
    // 75.
    const struct {
        Vec2 window, point, expected;
    } cases[] = {
        {{400, 200}, {100, 50}, {50, 75}},  {{600, 200}, {200, 50}, {50, 75}},  // borders left and right
        {{200, 300}, {50, 125}, {50, 75}},                                      // borders above and below
        {{600, 200}, {20, -30}, {0, 100}},                                      // off the picture
        {{403, 200}, {403, 200}, {200, 0}},                                     // too thin for a border
    };
    for (const auto& [window, point, expected] : cases)
        EXPECT_EQ(Letterbox({200, 100}, window).to_picture(point), expected);
}

class WindowTouches : public EngineTest {
protected:
    void finger(Uint32 type, SDL_FingerID id, Vec2 share) {
        input.take({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = share.x, .y = share.y}}, letterbox);
    }

    void frame(int steps) {
        input.deliver(steps * game.clock.step_length);
        step(steps);
    }

    TouchInput input;
    Letterbox letterbox{screen_size(), screen_size()};
};

TEST_F(WindowTouches, FingersCountOnceEachAndLiftWhenFocusGoes) {
    finger(SDL_FINGERDOWN, 1, {0, 0});
    // SDL also reports a touch as a mouse press marked SDL_TOUCH_MOUSEID. Counting it would make
    // three touches of two fingers.
    input.take({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
               letterbox);
    finger(SDL_FINGERDOWN, 2, {1, 1});
    frame(4);
    frame(4);
    EXPECT_EQ(touches().size(), 2);
    // The finger's share (0, 0) is the window's top left corner, which is the greatest y in the
    // picture.
    EXPECT_EQ(pointer_position(), Vec2(0, 640));
    input.release_all();
    frame(8);
    EXPECT_TRUE(touches().empty());
}

TEST_F(WindowTouches, ASteadyDragMovesOnEveryStepThoughItsEventsComeInBunches) {
    constexpr int kStepsInAFrame = 4;
    finger(SDL_FINGERDOWN, 1, {0, 0});
    frame(8);
    int still_steps = 0;
    for (int move = 1; move <= 20; ++move) {
        finger(SDL_FINGERMOTION, 1, {move * 0.02f - 0.01f, 0});
        finger(SDL_FINGERMOTION, 1, {move * 0.02f, 0});
        input.deliver(kStepsInAFrame * game.clock.step_length);
        for (int i = 0; i < kStepsInAFrame; ++i) {
            const Vec2 before = pointer_position();
            step();
            // Two motion events have to be spread over four steps. The first frame is left out, as
            // the drag is only starting there.
            if (move > 1 && pointer_position() == before) ++still_steps;
        }
    }
    EXPECT_EQ(still_steps, 0);
}

}  // namespace
