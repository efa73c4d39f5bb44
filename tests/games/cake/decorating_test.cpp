/*
 * Checks the decorating half of the cake game: turning the cake, painting with brushes, dragging
 * items from the side bar and placing fruit. The fixture builds a small scene by hand, wires the
 * picker and the drag rotation to it, and keeps the manager disabled so that the state is whatever
 * enter() last set. Strokes begin either on the cake or on the wall beside it, and most rules
 * depend on that start together with the state. Tests that need more components add them and hook
 * them to the same picker, spin and manager.
 */
#include "content/sound/controllers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "games/cake/side_bar_items.h"
#include "games/cake/topping_object.h"
#include "tests/support/engine_test.h"

namespace {

using State = Cake_Manager::CakeGameState;

// Screen points chosen so that the first falls on the cake in the middle and the second misses it
// and falls on the wall.
constexpr Vec2 kOnCake{568, 320}, kOnWall{100, 320};

// A cube of a cake before a wall, with the picker and the drag rotation.
class Decorating : public EngineTest {
protected:
    // The members below are initialised before this body runs, in the order of their declaration,
    // so the references wired together here are already valid.
    Decorating() {
        add_sound_controller(add_object());
        manager.disable();
        cake.add<BoxCollider>();
        wall.add<BoxCollider>(Vec3(50, 50, 1));
        rotate.myCameraAnchor = anchor;
        rotate.cake = cake;
        rotate._cakeTurnTween = spin;
        rotate._cakeManager = picker._cakeManager = manager;
        picker.camera = camera;
        picker.srOfCursor = add_object().add<SpriteRenderer>();
        picker._cakeAndCameraRotate = rotate;
    }

    // Writes the state directly, without the manager's own transitions, and steps once so that the
    // components see it before any input.
    void enter(State state) {
        manager._cakeGameState = state;
        step();
    }

    // Moves are relative: each is added to the finger's last place, so {12, 0}, {2, 0} ends 14 to
    // the right of the start.
    void stroke(Vec2 from, const std::vector<Vec2>& moves) {
        press(from);
        for (Vec2 move : moves) drag(from += move);
        release();
    }

    Camera& camera = add_camera();
    Cake_Manager& manager = add_object().add<Cake_Manager>();
    Object& cake = add_object("CakeParent");
    Object& wall = add_object("Wall", {{0, 0, 3}});
    Object& anchor = add_object("Anchor", {.angles = {40, 0, 0}});
    // The spin sits on an object of its own, so it never turns the cake here. That leaves any
    // change of the cake's heading to the drag alone, while the tests watch whether the spin is
    // enabled.
    TweenComponent& spin = add_spin(add_object(), {0, 360, 0}, 10);
    RayCastToCake& picker = add_object().add<RayCastToCake>();
    CakeAndCameraRotate& rotate = add_object().add<CakeAndCameraRotate>();
};

TEST_F(Decorating, ADragTurnsOrTiltsButNeverBoth) {
    struct Case {
        const char* what;
        Vec2 from;
        std::vector<Vec2> moves;
        float turn, tilt;
    };
    // The cases run in order and share one tilt. The first two lower it by 2 each, a fixed amount
    // per stroke here and not per distance, so the climb of 34 ends 30 above the start and the
    // fall of 44 ends 14 below it. Forty moves are more than enough to reach either limit.
    const Case cases[] = {{"one step however far", kOnWall, {{0, 30}}, 0, -2},
                          {"up first", kOnWall, {{0, 4}, {20, 0}, {20, 0}}, 0, -2},
                          {"sideways first", kOnWall, {{12, 0}, {2, 0}, {0, 20}}, -12, 0},
                          {"too short", kOnWall, {{-9, 2}}, 0, 0},
                          {"on the cake", kOnCake, {{12, 0}, {0, 12}}, 0, 0},
                          {"to the highest", kOnWall, std::vector(40, Vec2(0, -5)), 0, 34},
                          {"to the lowest", kOnWall, std::vector(40, Vec2(0, 5)), 0, -44}};
    enter(State::Masking);
    // A whole number to start from keeps the targets whole too, as the tilt goes in steps of 2.
    rotate.camTargetRotationX = std::round(rotate.camTargetRotationX);
    for (const Case& c : cases) {
        const float heading = cake.angles().y, tilt = rotate.camTargetRotationX;
        stroke(c.from, c.moves);
        EXPECT_NEAR(angle_between(heading, cake.angles().y), c.turn, 0.01f) << c.what;
        EXPECT_NEAR(rotate.camTargetRotationX - tilt, c.tilt, 0.01f) << c.what;
        // In the masking state the spin is back on once the finger lifts; the end of the test
        // shows that in FruitTopping it stays off.
        EXPECT_TRUE(spin.is_enabled()) << c.what;
    }
    run(1);
    // A drag changes the target at once, and the anchor then catches up with it, here within a
    // second.
    EXPECT_NEAR(anchor.local_angles().x, rotate.camTargetRotationX, 0.1f);

    enter(State::FruitTopping);
    stroke(kOnWall, {{12, 0}});
    EXPECT_FALSE(spin.is_enabled());
}

TEST_F(Decorating, TheOtherRotationTiltsAtOnceAndEndsADragOnlyWhileAllowed) {
    // Both are switched off so that the other rotation is alone in handling the finger and in
    // touching the spin.
    picker.disable();
    rotate.disable();
    auto& direct = add_object().add<DonutGame::CakeAndCameraRotate>();
    direct.myCameraAnchor = anchor;
    direct.cake = cake;
    direct._cakeTurnTween = spin;
    direct._cakeManager = manager;
    enter(State::Masking);
    stroke(kOnWall, {{0, 5}, {0, 5}});
    // Two moves of 2 degrees take the anchor from 40 to 36 with no time to ease, unlike the first
    // rotation.
    EXPECT_NEAR(anchor.local_angles().x, 36, 0.01f);
    // The flag is static and outlives the objects. Trying false first shows the spin left off by
    // the drag, and true then shows it coming back; the flag is left true.
    for (bool allowed : {false, true}) {
        DonutGame::CakeAndCameraRotate::canCakeRotate = allowed;
        stroke(kOnWall, {{12, 0}});
        EXPECT_EQ(spin.is_enabled(), allowed);
    }
}

TEST_F(Decorating, TheTopTextureCanBeChangedWithoutShowingItsLayer) {
    auto& layer = add_object().add<Cake_TopTextureChange>();
    layer.mat = make_material();
    layer.tex = {Texture::live(1, 1)};
    auto& item = add_object().add<Image>().object().add<Cake_SidebarUpperTopping>();
    item._cakeTopTextureChange = layer;
    item.toppingGO = add_object().hide();
    item.FirstTimeChangeTexture();
    EXPECT_EQ(layer.mat->texture, layer.tex[0]);
    EXPECT_FALSE(item.toppingGO->is_shown());
}

TEST_F(Decorating, ABrushStampsAsItMovesAndRubsOutOtherBrushes) {
    // Placed far below the cake, so that the stamps' colliders stay clear of the rays that look
    // for the cake under the finger.
    Object& stamps = add_object("Stamps", {{0, -50, 0}});
    Object& tip = stamps.add_child("Tip");
    tip.add<BoxCollider>(Vec3(0.1f)).as_trigger();
    add_kinematic_body(tip);
    auto& cursor = tip.add<MaskCursor>();
    cursor.containerOfMask = stamps;
    cursor._rayCastToCake = picker;
    cursor._cakeManager = manager;
    for (std::string name : {"Pink", "Mint", "Lemon"}) {
        // The name is captured by value, because each brush is called long after the loop variable
        // is gone.
        cursor.maskObject.push_back([name](Object& parent) -> Object& {
            Object& stamp = parent.add_child(name).add<BoxCollider>(Vec3(0.1f)).object();
            stamp.tag = "MaskQuad";
            return stamp;
        });
    }
    // Rests at each place in turn, and gives the stamps that there are then.
    const auto paint = [&](Vec2 finger, int brush, std::vector<float> places) {
        cursor.maskNo = brush;
        press(finger);
        for (float x : places) {
            // The tip is moved by hand, apart from the finger, which only decides whether the
            // stroke counts as being on the cake. Three steps at each place let the contacts be
            // noticed.
            tip.set_local_position({x, 0, 0});
            step(3);
        }
        release();
        std::string names;
        // Leaves out children without a tag, which drops the tip itself and keeps the stamps in
        // the order they were made.
        for (const auto& child : stamps.children()) names += child->tag.empty() ? "" : child->name;
        return names;
    };
    enter(State::Masking);
    // Nothing may appear until canMask is set, nor afterwards while the finger is on the wall.
    EXPECT_EQ(paint(kOnCake, 0, {1, 0}), "");
    cursor.canMask = true;
    EXPECT_EQ(paint(kOnWall, 0, {1, 0}), "");
    EXPECT_EQ(paint(kOnCake, 0, {1, 1.01f, 2, 3}), "PinkPinkPinkPink");
    // The Mint stamp at 1 rubs out the Pinks at 1 and 1.01, which its 0.1 box overlaps, and leaves
    // those at 2 and 3.
    EXPECT_EQ(paint(kOnCake, 1, {5, 1}), "PinkPinkMintMint");
    cursor.Mask2();
    EXPECT_EQ(paint(kOnCake, cursor.maskNo, {7}), "PinkPinkMintMintLemon");
    cursor.Mask1();
    EXPECT_EQ(paint(kOnCake, cursor.maskNo, {9}), "PinkPinkMintMintLemonMint");
    enter(State::FruitTopping);
    // Outside the masking state the brush neither stamps nor rubs out, so the Pink at 2 survives a
    // pass right over it.
    EXPECT_EQ(paint(kOnCake, 1, {2}), "PinkPinkMintMintLemonMint");
}

TEST_F(Decorating, AnItemIsAppliedOnlyOverTheCakeAndLeavesNoPictureBehind) {
    auto& follower = camera.object().add_child("Follower", {{0, 0, 2}}).hide().add<Cake_UpperTextureTopping>();
    auto& layer = add_object().add<Cake_SideToppingTextureChange>();
    layer.mat = make_material();
    for (int i = 0; i < 2; ++i) {
        follower.maskBrush.push_back(follower.object().add_child("Picture").hide());
        layer.tex.push_back(Texture::live(1, 1));
    }
    auto& item = add_object().add<Image>().object().add<Cake_SidebarSideTopping>();
    item.videoIcon = add_object();
    item.toppingGO = add_object().hide();
    item.cakeCameraRotate = rotate.object();
    item.moveableMaskBrush = follower.object();
    item._cakeUpperTextureTopping = follower;
    item._cakeSideToppingTextureChange = layer;
    item._rayCastToCake = picker;
    // Input and item are driven separately: the press moves the finger, while ObjectPointerDown
    // tells the item which picture was picked. Both halves are needed, and let_go ends them in the
    // same order.
    const auto carry = [&](int index, Vec2 to, float time) {
        press(kOnWall);
        item.ObjectPointerDown(index);
        drag(to);
        run(time);
    };
    const auto let_go = [&] {
        release();
        item.ObjectPointerUp();
        run(1);
    };

    enter(State::FruitTopping);
    // Two attempts that must come to nothing: over the cake in the wrong state, then over the wall
    // in the right one. One pair of checks covers both.
    carry(0, kOnCake, 0.1f);
    let_go();
    enter(State::SideTopping);
    carry(0, kOnWall, 0.1f);
    let_go();
    EXPECT_FALSE(item.toppingGO->is_shown());
    EXPECT_FALSE(follower.maskBrush[0]->is_shown());

    carry(1, kOnCake, 0.6f);
    EXPECT_TRUE(follower.maskBrush[1]->is_active());
    EXPECT_LT(glm::distance(on_screen(follower.object()), kOnCake), 0.1f);
    // While the item is carried, its own image and the cake's rotation are off; letting go must
    // bring both back.
    EXPECT_FALSE(item.imgOfThis->is_enabled() || rotate.object().is_active());
    let_go();
    EXPECT_EQ(layer.mat->texture, layer.tex[1]);
    EXPECT_TRUE(item.toppingGO->is_shown() && item.imgOfThis->is_enabled() && rotate.object().is_active());
    EXPECT_FALSE(follower.object().is_shown() || item.videoIcon->is_shown());
}

TEST_F(Decorating, FruitTipsOverTheEdgeAndStaysOnlyOnTheCake) {
    struct Case {
        const char* what;
        std::vector<float> way;  // out from the centre, with the finger 0.1 below the top
        float tilt, height;
        bool stays;
    };
    // Tipping depends on the way taken. Passing 0.445 first tilts the piece by 75, and at 0.48 it
    // hangs at the finger's height of -0.1; jumping from 0.3 straight to 0.48 skips the edge and
    // leaves it flat on top.
    const Case cases[] = {{"on top", {0.3f}, 0, 0, true},
                          {"on the edge", {0.42f}, 36, 0, true},
                          {"down the side", {0.445f, 0.48f}, 75, -0.1f, true},
                          {"straight past the edge", {0.3f, 0.48f}, 0, 0, true},
                          {"beside the cake", {0.9f}, 0, 0, false}};
    cake.tag = "Cake";
    enter(State::FruitTopping);
    for (const Case& c : cases) {
        press(kOnCake);
        // Held as a Ref because a piece dropped beside the cake is destroyed on release, and the
        // Ref then tests false.
        const Ref<Object> root = add_object("Piece");
        Object& holder = root->add_child("Holder");
        holder.add<SphereCollider>(0.05f).as_trigger();
        add_kinematic_body(holder);
        auto& piece = holder.add<CakeToppingObject>();
        piece.parent = root;
        piece.refrenceTopping = cake;
        piece._cakeTurnTween = spin;
        piece.cakeAndCamRotate = rotate.object();
        piece._cakeManager = manager;
        for (float x : c.way) {
            drag(camera.world_to_screen({x, -0.1f, 0}));
            step(3);
        }
        EXPECT_NEAR(angle_between(holder.local_angles().x, 0), c.tilt, 0.1f) << c.what;
        EXPECT_TRUE(is_near(root->position(), {c.way.back(), c.height, 0}, 1e-3f)) << c.what;
        EXPECT_FALSE(spin.is_enabled()) << c.what;
        release();
        EXPECT_EQ(static_cast<bool>(root), c.stays) << c.what;
        EXPECT_TRUE(spin.is_enabled() && rotate.object().is_active()) << c.what;
    }
}

}  // namespace
