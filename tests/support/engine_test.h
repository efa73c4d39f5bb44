#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/input/touch_screen.h"

class Camera;

// A launched world at 120 steps a second and 1137x640, with an empty scene. Components added by a test wake on
// `wake()` or as the next step begins. An engine error that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    Object& add_object(std::string name = "Thing", const Pose& pose = {});
    // A main camera at `at`, looking along +z.
    Camera& add_camera(Vec3 at = {0, 0, -5});
    void wake();
    void step(int steps = 1);
    void run(float seconds);

    // Each takes one step, in which the game sees the touch.
    void press(Vec2 screen_point, int finger = 0);
    void drag(Vec2 screen_point, int finger = 0);
    void release(int finger = 0);
    void tap(Vec2 screen_point);
    static Vec2 on_screen(const Object& object);

    // The names traced under that kind so far.
    std::vector<std::string> traced(std::string_view kind) const;
    int times_traced(std::string_view kind, std::string_view name) const;
    // The engine errors so far, which then no longer fail the test.
    std::vector<std::string> take_errors();

    World game{{1137, 640}};

private:
    void touch(TouchSample::Kind kind, int finger);

    std::vector<std::pair<std::string, std::string>> trace_;
    std::map<int, Vec2> fingers_;
};

testing::AssertionResult is_near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f);
