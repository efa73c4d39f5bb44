/*
 * Drives the game world step by step for a test and records what it reports. The constructor hooks
 * the world's trace callback, so reports collect as kind and name pairs that the query methods
 * filter. Touch helpers store a position per finger, queue one sample and step, so a tap costs two
 * steps. Errors still in the trace at destruction become test failures.
 */
#include "tests/support/engine_test.h"

#include "engine/render/camera.h"

EngineTest::EngineTest() {
    set_frame_rate(120);
    game.on_trace = [this](std::string_view kind, std::string_view name) { trace_.emplace_back(kind, name); };
}

EngineTest::~EngineTest() {
    game.on_trace = nullptr;
    for (const std::string& error : take_errors()) ADD_FAILURE() << "engine error: " << error;
}

Object& EngineTest::add_object(std::string name, const Pose& pose) {
    return game.active_root().add_child(std::move(name), pose);
}

Camera& EngineTest::add_camera(Vec3 at) {
    Object& object = add_object("Camera", {.at = at});
    object.tag = kMainCameraTag;
    return object.add<Camera>();
}

void EngineTest::wake() { game.wake(); }

void EngineTest::step(int steps) {
    for (int i = 0; i < steps; ++i) game.step();
}

// Rounds because float division can land just under a whole number, where a plain cast would drop
// a step; 0.25 seconds at 120 steps a second gives 30.
void EngineTest::run(float seconds) { step(static_cast<int>(std::lround(seconds / real_frame_time()))); }

void EngineTest::touch(TouchSample::Kind kind, int finger) {
    // Backdated by the lag so the step below already sees it. A release reuses the finger's last
    // position.
    game.system<TouchScreen>().push({real_time() - TouchScreen::kLag, kind, finger, fingers_[finger]});
    step();
}

void EngineTest::press(Vec2 screen_point, int finger) {
    fingers_[finger] = screen_point;
    touch(TouchSample::Kind::Down, finger);
}

void EngineTest::drag(Vec2 screen_point, int finger) {
    fingers_[finger] = screen_point;
    touch(TouchSample::Kind::Move, finger);
}

void EngineTest::release(int finger) { touch(TouchSample::Kind::Up, finger); }

void EngineTest::tap(Vec2 screen_point) {
    press(screen_point);
    release();
}

Vec2 EngineTest::on_screen(const Object& object) {
    // Wakes components just added, such as the camera, before they are used.
    world().wake();
    return main_camera().world_to_screen(object.position());
}

std::vector<std::string> EngineTest::traced(std::string_view kind) const {
    std::vector<std::string> names;
    for (const auto& [entry_kind, name] : trace_) {
        if (entry_kind == kind) names.push_back(name);
    }
    return names;
}

int EngineTest::times_traced(std::string_view kind, std::string_view name) const {
    return static_cast<int>(std::ranges::count(traced(kind), name));
}

std::vector<std::string> EngineTest::take_errors() {
    std::vector<std::string> errors = traced("error");
    std::erase_if(trace_, [](const auto& entry) { return entry.first == "error"; });
    return errors;
}

testing::AssertionResult is_near(Vec3 actual, Vec3 expected, float tolerance) {
    // Compares straight-line distance, not each axis: 0.00008 off on both x and y is about
    // 0.000113, which fails at 0.0001.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}
