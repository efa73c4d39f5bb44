/*
 * Checks touch input, trigger contacts, ray casts and falling bodies. A recorder component turns
 * the callbacks it gets into letters, so a whole history can be compared as one short string.
 * Touch tests feed samples to the screen and step the game; physics tests build a stage, move or
 * release things and read poses and letters. Several run at very different sizes, since the scenes
 * may be built at a tiny scale.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/physics/ray_cast.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace {

using Touches = EngineTest;
using Physics = EngineTest;
using Kind = TouchSample::Kind;

// One letter for each callback: p, d and r for press, drag and release, + and - for entering and
// leaving a trigger.
struct Recorder : Component {
    std::string events;

    void on_press() override { events += "p"; }
    void on_drag() override { events += "d"; }
    void on_release() override { events += "r"; }
    void on_trigger_enter(Object&) override { events += "+"; }
    void on_trigger_exit(Object&) override { events += "-"; }
};

Recorder& add_box(Object& object, float size = 1) {
    object.add<BoxCollider>(Vec3(size)).as_trigger();
    return object.add<Recorder>();
}

TEST_F(Touches, ThePressedObjectKeepsTheFingerWhateverHappens) {
    add_camera();
    add_box(add_object("Ignored", {.at = {0, 0, -2}})).object().layer = kUntouchableLayer;
    Recorder &behind = add_box(add_object("Behind", {.at = {0, 0, 3}})), &front = add_box(add_object());
    front.disable();
    press(on_screen(front.object()));
    // With its component disabled and now its collider off too, the front box must still get the
    // drags and the release, since it took the press.
    front.object().require<Collider>().disable();
    press({5, 5}, 1);
    // The second finger comes and goes elsewhere and must not end the first one's hold.
    release(1);
    drag({900, 600});
    release();
    step();
    EXPECT_EQ(front.events, "pdddr");
    EXPECT_EQ(behind.events, "");
    EXPECT_EQ(pointer_position(), Vec2(900, 600));
}

TEST_F(Touches, AnInstantTapTakesTwoStepsAndLosingFocusReleases) {
    auto& screen = game.system<TouchScreen>();
    // The three samples carry the same time. Each change must still get a step of its own, or the
    // quick tap would be lost.
    for (Kind kind : {Kind::Down, Kind::Up, Kind::Down}) screen.push({0, kind, 0, {1, 1}});
    screen.release_all();
    std::string seen;
    for (int i = 0; i < 10; ++i) {
        step();
        seen += pointer_pressed() ? "p" : pointer_released() ? "r" : "";
        ASSERT_FALSE(pointer_pressed() && pointer_released());
    }
    // The last r comes from releasing all touches, as the second press has no Up sample.
    EXPECT_EQ(seen, "prpr");
}

TEST_F(Touches, ASteadyDragMovesOnEveryStep) {
    press({0, 0});
    for (int sample = 1; sample < 20; ++sample) {
        // One sample arrives for every three steps, so the position must be spread over the steps
        // between samples and not jump by 9 and then rest.
        game.system<TouchScreen>().push({real_time(), Kind::Move, 0, {sample * 9, 0}});
        for (int i = 0; i < 3; ++i) {
            float before = pointer_position().x;
            step();
            EXPECT_GT(pointer_position().x, before);
        }
    }
}

TEST_F(Physics, TriggersNeedABodyAndReportToBothAtAnyScale) {
    for (float size : {0.004f, 1.f, 40.f}) {
        Object& stage = add_object("Stage", {.at = {3, 0, 0}, .scale = Vec3(size)});
        Recorder& zone = add_box(stage.add_child("Zone", {.angles = {0, 0, 45}}));
        Recorder& tool = add_box(stage.add_child("Tool", {.at = {0.9f, 0.9f, 0}}));
        Recorder& bodiless = add_box(stage.add_child("Bodiless", {.at = {-0.9f, 0, 0}}));
        add_kinematic_body(tool.object());
        step();
        // The turned zone is a diamond reaching x + y = 0.71. The tool's nearest corner is at
        // (0.4, 0.4), which sums to 0.8: outside the diamond but inside its bounding box.
        EXPECT_EQ(tool.events, "") << "only their bounds overlap, at " << size;
        // At 0.8 the corner sums to 0.6 and the tool enters; at 0.7 it is still inside, so nothing
        // is reported; at 3 it leaves, and at 0.8 it enters again.
        for (float place : {0.8f, 0.7f, 3.f, 0.8f}) {
            tool.object().set_local_position({place, place, 0});
            step();
        }
        tool.object().hide().show();
        step();
        // Hiding the tool sends no exit, but showing it again counts as a new entry, hence the
        // last two signs.
        EXPECT_EQ(tool.events, "+-++") << size;
        EXPECT_EQ(zone.events, tool.events) << size;
        // This box overlaps the zone, yet neither of them has a body, so no contact is reported.
        EXPECT_EQ(bodiless.events, "") << size;
        // The next stage stands at the same place, so this one has to be out of the way.
        stage.hide();
    }
}

TEST_F(Physics, ARayOnAMeshLearnsTheTextureCoordinate) {
    Mesh triangle{{{.position = {0, 0, 0}, .uv = {0, 0}},
                   {.position = {0, 1, 0}, .uv = {0, 1}},
                   {.position = {1, 0, 0}, .uv = {1, 0}}},
                  {0, 1, 2}};
    add_object("Cake", {.at = {0, 0, 5}, .scale = Vec3(0.01f)}).add<MeshCollider>(share(triangle));
    add_object("Flat", {.at = {4, 0, 9}}).add<FlatCollider>(Vec2(2));
    wake();
    auto hit = ray_cast({{0.002f, 0.005f, 0}});
    ASSERT_TRUE(hit);
    // Divided by the scale of 0.01, the ray meets the triangle at (0.2, 0.5), which equals the
    // texture coordinate for this mesh.
    EXPECT_TRUE(is_near({hit->uv, hit->distance}, {0.2f, 0.5f, 5}));
    EXPECT_FALSE(ray_cast({{0.002f, 0.005f, 0}}, 4));
    // The point (0.8, 0.8) lies within the mesh's bounds but beyond the slanted edge, where x + y
    // = 1.
    EXPECT_FALSE(ray_cast({{0.008f, 0.008f, 0}}));
    // The flat collider spans x from 3 to 5, so the ray meets it at 3. Its depth of 9 plays no
    // part, and the direction need not have length 1.
    EXPECT_EQ(ray_cast_2d({0, 0}, {2, 0}), Vec2(3, 0));
    EXPECT_FALSE(ray_cast_2d({0, 0}, {-1, 0}));
}

TEST_F(Physics, ABodyFallsOntoASolidAndAnswersAPushAtTheScenesScale) {
    for (float size : {1.f, 0.004f}) {
        Object& stage = add_object("Stage", {.scale = Vec3(size)});
        auto& settings = stage.add<PhysicsSettings>();
        settings.scale = 1 / size;
        // Gravity shrinks with the stage, so a fall takes the same time at either size.
        settings.gravity *= size;
        stage.add_child("Floor").add<BoxCollider>(Vec3(20, 1, 20));
        Object& piece = stage.add_child("Piece", {.at = {0, 3, 0}});
        piece.add<BoxCollider>();
        auto& body = piece.add<RigidBody>(true);
        run(1);
        // While kinematic, the body hangs where it was put and ignores gravity.
        EXPECT_EQ(piece.local_position().y, 3);
        body.kinematic = false;
        run(3);
        // The floor's top is at 0.5 and the piece is half a unit from centre to base, so it rests
        // at y = 1.
        EXPECT_TRUE(is_near(piece.local_position(), {0, 1, 0}, 0.06f)) << size;
        // Velocity is in world units, hence the factor; the position checked below is local to the
        // stage.
        body.velocity = {3 * size, 0, 0};
        run(1);
        EXPECT_GT(piece.local_position().x, 0.3f) << size;
        stage.destroy();
    }
}

}  // namespace
