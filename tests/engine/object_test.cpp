/*
 * Checks the life of objects and components, messages, poses, scenes and camera projection. A
 * probe component writes its callbacks to the log, so the tests can compare their exact order.
 * Destruction and scene loading take effect at the end of a step, and several tests look just
 * before and just after that moment. The pose tests compare world values before and after a change
 * of parent, including scales and directions that have no inverse.
 */
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace {

using Objects = EngineTest;
using Lines = std::vector<std::string>;

// The label goes into the creation entry, which shows whether fields set after adding the
// component were in place by then.
struct Probe : Component {
    std::string label = "default";
    int number = 0;

    void on_created() override { debug_log("created " + label); }
    void on_enabled() override { debug_log("enabled"); }
    void on_start() override { debug_log("start"); }
    void on_disabled() override { debug_log("disabled"); }
    void on_destroyed() override { debug_log("destroyed"); }
    void SetNumber(int value) { number = value; }
    // Using an empty reference raises an error inside the callback.
    void Fail() { Ref<Object>()->show(); }
    void messages(Messages& m) override {
        m.add("SetNumber", &Probe::SetNumber);
        m.add("Fail", &Probe::Fail);
    }
};

TEST_F(Objects, AComponentIsCreatedWhenFirstActiveAndStartsOnlyOnceEnabled) {
    Object& thing = add_object().hide();
    auto& probe = thing.add<Probe>();
    probe.label = "wired";
    probe.disable();
    step();
    // While the object is hidden, not even creation is reported.
    EXPECT_EQ(traced("log"), Lines{});
    thing.show();
    step();
    // Shown but still disabled, the component is created without being enabled or started.
    EXPECT_EQ(traced("log"), Lines{"created wired"});
    probe.enable();
    step();
    // Hiding and showing adds a disabled and an enabled entry but no second start.
    thing.hide().show();
    Ref<Probe> ref = probe;
    thing.destroy();
    // The destroyed object lives on until the step ends, so the reference still holds here and is
    // empty after the step.
    EXPECT_TRUE(ref);
    step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(traced("log"),
              (Lines{"created wired", "enabled", "start", "disabled", "enabled", "disabled", "destroyed"}));
}

TEST_F(Objects, MessagesReachDisabledComponentsAndAFailureEndsOnlyItsOwnCallback) {
    Object& thing = add_object("Bowl");
    auto &first = thing.add<Probe>(), &second = thing.add<Probe>();
    second.disable();
    wake();
    thing.send("SetNumber", 7);
    // Both components took the 7, the disabled one included.
    EXPECT_EQ(first.number + second.number, 14);
    thing.send("Fail");
    // Two equal errors mean that the failure in the first component did not keep the message from
    // the second.
    EXPECT_EQ(take_errors(), Lines(2, "Bowl: an empty reference was used"));
    thing.send("Unknown");
    thing.hide().send("SetNumber", 1);
    EXPECT_EQ(take_errors().size(), 2u);
    // The number is still 7, so the message sent to the hidden object did not reach its component.
    EXPECT_EQ(first.number, 7);
}

TEST_F(Objects, EulerAnglesFollowTheLeftHandedRules) {
    EXPECT_TRUE(is_near(from_euler({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0}));
    EXPECT_TRUE(is_near(from_euler({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(is_near(from_euler({0, 0, 90}) * kUp, {-1, 0, 0}));
    // Angles come back between 0 and 360: -26 as 334 and -84 as 276.
    EXPECT_TRUE(is_near(to_euler(from_euler({-26, 130, -84})), {334, 130, 276}, 1e-2f));
    // Looking straight up is the awkward case, as the direction is parallel to the usual up
    // vector.
    EXPECT_TRUE(is_near(look_rotation(kUp) * Vec3(0, 0, 1), kUp));
}

TEST_F(Objects, ChangingParentKeepsTheWorldPoseAndBadPosesAreRefused) {
    Object& frame = add_object("Frame", {{1, 2, 3}, {10, 70, 0}, Vec3(4)});
    Object& thing = add_object("Thing", {{5, 0, 1}, {0, 30, 0}, Vec3(2)});
    thing.set_parent(frame);
    EXPECT_TRUE(is_near(thing.position(), {5, 0, 1}));
    EXPECT_TRUE(is_near(thing.forward(), from_euler({0, 30, 0}) * Vec3(0, 0, 1)));
    // Under a parent scaled by 4, a world scale of 2 means that the local scale became 0.5.
    EXPECT_TRUE(is_near(thing.world_scale(), Vec3(2)));
    // The frame is already the parent of the thing, so this would close a circle.
    EXPECT_THROW(frame.set_parent(thing), EngineError);
    EXPECT_THROW(thing.set_local_position(Vec3(NAN)), EngineError);
    frame.set_local_scale(0);
    // A parent of scale 0 cannot be inverted, and looking at one's own position gives no
    // direction. The results may be arbitrary but must be finite.
    thing.set_position({1, 1, 1}).look_at(thing.position()).detach();
    EXPECT_TRUE(is_finite(thing.position() + thing.forward() + thing.local_scale()));
}

TEST_F(Objects, ScenesLoadAtTheEndOfTheStepAndKeptObjectsSurvive) {
    game.add_scene("Main", [](Object& root) { root.add_child("Counter"); });
    game.add_scene("Extra", [](Object& root) { root.add_child("Oven"); });
    Ref<Object> kept = add_object("Kept"), lost = add_object("Lost");
    kept->keep_across_scenes();
    // Index 0 is the scene added first, Main.
    load_scene(0);
    EXPECT_TRUE(lost);
    step();
    EXPECT_TRUE(kept && !lost);
    load_scene_additive("Extra");
    step();
    EXPECT_TRUE(find_object("Oven") && find_object("Counter"));
    unload_scene("Extra");
    step();
    EXPECT_TRUE(!find_object("Oven") && find_object("Counter"));
    EXPECT_THROW(load_scene("Nowhere"), EngineError);
}

TEST_F(Objects, ACamerasScreenPointsGoThereAndBack) {
    Camera& camera = add_camera({1, 2, -3});
    camera.object().set_local_angles({20, 10, 0});
    Vec3 point{1.5f, 1, 2};
    Vec3 seen = camera.world_to_screen(point);
    EXPECT_TRUE(is_near(camera.screen_to_world(seen), point));
    Ray ray = camera.ray_through(seen);
    // Walking along the ray by the distance from its origin must lead back to the point.
    EXPECT_TRUE(is_near(ray.at(glm::distance(ray.origin, point)), point));
    Vec4 clip = camera.projection_matrix() * camera.view_matrix() * Vec4(point, 1);
    // Dividing by w gives -1 to 1, which is moved to 0 to 1 and then to pixels, so 0 lands
    // mid-screen. The third component of a screen point is w, the depth.
    EXPECT_TRUE(is_near({(Vec2(clip) / clip.w + 1.f) / 2.f * screen_size(), clip.w}, seen, 1e-2f));
}

}  // namespace
