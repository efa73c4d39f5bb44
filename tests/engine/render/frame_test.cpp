/*
 * Checks how renderers in a scene become a list of draws: what is left out, in which order the
 * rest comes and what is merged. Tests add squares in front of the fixture's camera, build a frame
 * and look at its first view. Each material carries a number in its gloss, so the order of draws
 * can be read back as a list of numbers. The last test feeds overlay quads straight to the
 * function that batches them.
 */
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"
#include "tests/support/square_mesh.h"

namespace {

class FrameBuilding : public EngineTest {
protected:
    MeshRenderer& add_square(MaterialPtr material, const Pose& pose = {}) {
        return add_object("Square", pose).add<MeshRenderer>(square, material);
    }

    std::vector<Draw> draws() {
        // Objects added since the last step must be woken before the frame is built.
        wake();
        const Frame frame = build_frame();
        // A camera with a target draws into a texture view, one without into a screen view. A
        // missing view throws here.
        return (camera.target ? frame.texture_views : frame.screen_views).at(0).draws;
    }

    // The tests tell their materials apart by this number.
    static MaterialPtr numbered(float number, Blend blend, float alpha = 1) {
        return make_material({.blend = blend, .color = {1, 1, 1, alpha}, .gloss = number});
    }

    std::vector<float> numbers_drawn() {
        std::vector<float> numbers;
        for (const Draw& draw : draws()) numbers.push_back(draw.material.gloss);
        return numbers;
    }

    Camera& camera = add_camera();
    MeshPtr square = square_mesh();
};

TEST_F(FrameBuilding, WhatCannotBeSeenIsLeftOut) {
    camera.layers = 1;
    // The squares below fail in turn by lying behind the camera, lying beside the view, having no
    // size, being disabled, being hidden, sitting on a layer the camera does not show, and being
    // fully transparent.
    add_square(make_material(), {.at = {0, 0, -10}});
    add_square(make_material(), {.at = {20, 0, 0}});
    add_square(make_material(), {.scale = Vec3(0)});
    add_square(make_material()).disable();
    add_square(make_material()).object().hide();
    add_square(make_material()).object().layer = 3;
    add_square(numbered(0, Blend::Alpha, 0));
    EXPECT_TRUE(draws().empty());
    // Its centre is as far aside as that of a square left out above, but at 40 times the width it
    // reaches into view. The negative scale mirrors it, which must not spoil its bounds.
    add_square(make_material(), {.at = {20, 0, 0}, .scale = {-40, 1, 1}});
    EXPECT_EQ(draws().size(), 1);
}

TEST_F(FrameBuilding, SolidsGoNearToFarThenSeeThroughThingsByOrderAndFarToNear) {
    add_square(numbered(5, Blend::Alpha, 0.5f), {.at = {0, 0, 9}}).order = 1;
    add_square(numbered(4, Blend::Alpha, 0.5f), {.at = {0, 0, 1}});
    add_square(numbered(3, Blend::Additive), {.at = {0, 0, 2}});
    add_square(numbered(2, Blend::Opaque), {.at = {0, 0, 4}});
    add_square(numbered(1, Blend::Opaque), {.at = {0, 0, 3}});
    // The squares were added in the reverse of this order. Solids 1 and 2 go by rising distance, 3
    // and 4 by falling distance, and 5 comes last for its order although it is farthest away.
    EXPECT_EQ(numbers_drawn(), (std::vector<float>{1, 2, 3, 4, 5}));
}

TEST_F(FrameBuilding, LayersUnderOneThatCoversThemAreSkipped) {
    add_square(nullptr).materials = {numbered(0, Blend::Opaque), numbered(1, Blend::Alpha),
                                     numbered(2, Blend::Alpha, 0.5f), numbered(3, Blend::Alpha, 0)};
    // Layer 1 blends but has full alpha, so it hides layer 0. Layer 3 has no alpha and adds
    // nothing.
    EXPECT_EQ(numbers_drawn(), (std::vector<float>{1, 2}));
    // With nothing left beneath it, the covering layer is drawn as a solid.
    EXPECT_EQ(draws()[0].material.blend, Blend::Opaque);
}

TEST_F(FrameBuilding, ScatteredCopiesShareOneDrawForEachMaterial) {
    const MaterialPtr kinds[] = {numbered(0, Blend::Opaque), numbered(1, Blend::Opaque)};
    // Neighbours in depth have different materials, so a strict sort by distance would give 300
    // draws instead of two.
    for (int i = 0; i < 300; ++i) add_square(kinds[i % 2], {.at = {0, 0, i * 0.01f}});
    ASSERT_EQ(draws().size(), 2);
    EXPECT_EQ(draws()[0].index_count, 150 * 6);
}

TEST_F(FrameBuilding, StampsInATextureKeepTheOrderTheyWereLaidIn) {
    camera.target = Texture::render_target(64, 64);
    for (Blend blend : {Blend::Opaque, Blend::Alpha}) {
        const MaterialPtr brushes[] = {numbered(0, blend, 0.9f), numbered(1, blend, 0.9f)};
        // The brush changes every hundred stamps: 0, then 1, then 0 again. The tiny depths cycle
        // through three values, so a sort by depth would mix up the stamps.
        for (int i = 0; i < 300; ++i) add_square(brushes[i / 100 % 2], {.at = {0, 0, (i % 3 - 1) * 1e-6f}});
    }
    // The two zeros in the middle are the end of the opaque run and the start of the blended one,
    // which have different materials and cannot merge.
    EXPECT_EQ(numbers_drawn(), (std::vector<float>{0, 1, 0, 0, 1, 0}));
}

TEST_F(FrameBuilding, AnOwnMaterialIsCopiedOnceAndChangesNoOtherRenderer) {
    const MaterialPtr shared = make_material();
    MeshRenderer& donut = add_square(shared);
    Material& own = donut.own_material();
    own.set_color("_Color", rgb(0xFF5C93));
    // The copy is made on the first call; the second must hand out the same one, so references to
    // it stay good.
    EXPECT_EQ(&donut.own_material(), &own);
    EXPECT_EQ(shared->color, Color(1));
    // The renderer has a single material, so slot 1 does not exist.
    EXPECT_THROW(donut.own_material(1), EngineError);
    EXPECT_THROW(own.set_color("_Colour", Color(1)), EngineError);
}

TEST(Overlay, NeighboursShareADrawUnlessTextureOrScissorDiffer) {
    const OverlayQuad plain{.corners = {Vec2(0, 0), Vec2(9, 0), Vec2(9, 9), Vec2(0, 9)}};
    OverlayQuad faded = plain, pictured = plain, clipped = plain, clipped_away = plain;
    faded.color.a = 0;
    faded.texture = pictured.texture = Texture::live(1, 1);
    clipped.scissor = {{2, 2}, {5, 5}};
    clipped_away.scissor = {{20, 20}, {50, 50}};
    std::vector<int> quads_in_each;
    const View view = overlay_view({plain, faded, clipped_away, plain, clipped, pictured, plain}, {99, 99});
    for (const Draw& draw : view.draws) {
        quads_in_each.push_back(draw.index_count / 6);
    }
    // The transparent quad and the one clipped away vanish, which makes the first two plain quads
    // neighbours in one draw. The scissor and then the texture each start a new draw, and the last
    // plain quad cannot join the first without changing the order.
    EXPECT_EQ(quads_in_each, (std::vector<int>{2, 1, 1, 1}));
}

}  // namespace
