// Draws small scenes for real and looks at the pixels.
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "host/offscreen.h"
#include "tests/support/engine_test.h"
#include "tests/support/square_mesh.h"

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

MaterialPtr flat(Color color, Blend blend = Blend::Opaque) {
    return make_material({.shading = Shading::Unlit, .blend = blend, .color = color});
}

// Its top half is red and its bottom half green.
Pixels flag() {
    Pixels pixels{8, 8};
    // Rows run from the top of the picture down, so pixels 0 to 31 are the upper four rows.
    for (int i = 0; i < 64; ++i)
        pixels.rgba.insert(pixels.rgba.end(), {uint8_t(i < 32 ? 255 : 0), uint8_t(i < 32 ? 0 : 255), 0, 255});
    return pixels;
}

class Drawing : public EngineTest {
protected:
    static void SetUpTestSuite() { screen.emplace(); }
    static void TearDownTestSuite() { screen.reset(); }

    Drawing() {
        set_resolution(160, 120);
        camera.background = kBlack;
    }

    MeshRenderer& add_square(MaterialPtr material, const Pose& pose = {}) {
        return add_object("Square", pose).add<MeshRenderer>(square, material);
    }

    // Tests read the copy of the pixels taken here, so a change to the scene shows only after
    // another draw().
    void draw() {
        wake();
        screen->prepare();
        screen->draw();
        picture = screen->pixels();
    }

    Vec3 color_at(Vec3 point) const {
        const glm::ivec2 pixel(camera.world_to_screen(point));
        // Screen points count y from the bottom and picture rows from the top, hence the flip. In
        // a picture of 160 by 120, pixel (80, 60) is in row 59 and begins at byte 4 * (59 * 160 +
        // 80) = 38080. The point has to lie within the picture.
        const uint8_t* bytes = &picture.rgba.at(4 * ((picture.height - 1 - pixel.y) * picture.width + pixel.x));
        return Vec3(bytes[0], bytes[1], bytes[2]) / 255.f;
    }

    testing::AssertionResult shows(Vec3 point, Vec3 color) const { return is_near(color_at(point), color, 0.02f); }

    static inline std::optional<Offscreen> screen;
    // Member initialisers run before the constructor's body, which can therefore already set this
    // camera's background.
    Camera& camera = add_camera();
    MeshPtr square = square_mesh();
    Pixels picture;
};

TEST_F(Drawing, PicturesStandUprightAndLiveOnesChange) {
    const TexturePtr live = Texture::live(8, 8);
    add_object("Painted", {.at = {-1, 0, 0}}).add<SpriteRenderer>(Texture::painted(8, 8, flag), 1);
    add_object("Live", {.at = {1, 0, 0}}).add<SpriteRenderer>(live, 1);
    draw();
    EXPECT_TRUE(shows({-1, 0.1f, 0}, kRed));
    EXPECT_TRUE(shows({-1, -0.1f, 0}, kGreen));
    EXPECT_TRUE(shows({1, 0.3f, 0}, kBlack));
    live->set_pixels(flag());
    draw();
    EXPECT_TRUE(shows({1, 0.3f, 0}, kRed));
}

TEST_F(Drawing, LayersBlendEvenlyAtAnyScale) {
    MeshRenderer& loaf = add_square(make_material());
    // Red covers the base almost wholly, then blue covers half of that, which leaves (0.5, 0,
    // 0.5). The three materials lie on the same surface, so a layer that lost the depth test in
    // places would show as a wrong colour.
    loaf.materials.push_back(flat({1, 0, 0, 0.999f}, Blend::Alpha));
    loaf.materials.push_back(flat({0, 0, 1, 0.5f}, Blend::Alpha));
    for (float scale : {0.01f, 1.f, 100.f}) {
        loaf.object().set_pose({.angles = {35, 20, 0}, .scale = Vec3(3 * scale)});
        // Distance and clip planes grow with the square, so the view keeps its proportions in each
        // round.
        camera.object().set_position({0, 0, -5 * scale});
        camera.near_plane = 0.1f * scale;
        camera.far_plane = 100 * scale;
        draw();
        // The curve y = x * x passes both sides of either diagonal, so the samples fall on both
        // triangles of the square.
        for (float x = -0.4f; x < 0.4f; x += 0.05f) {
            ASSERT_TRUE(shows(loaf.object().to_world({x, x * x, 0}), {0.5f, 0, 0.5f})) << scale;
        }
    }
}

TEST_F(Drawing, MirroredAndFlattenedThingsAreLitLikeAnyOther) {
    const MaterialPtr material = make_material({.color = rgb(0xFF9F2E)});
    MeshRenderer& thing = add_square(material);
    draw();
    const Vec3 plain = color_at({0, 0, 0});
    // If the reference were dark, the comparisons below could pass with nothing lit.
    ASSERT_GT(plain.r, 0.8f);
    for (bool batched : {false, true}) {
        if (batched) add_square(material, {.at = {2, 0, 0}});
        // A scale of (-1, 1, 1) reverses the winding of the triangles, (-1, -1, 1) reverses it
        // twice, and a z of 0 leaves a matrix without an inverse. The square is flat in z, so its
        // expected colour stays the same.
        for (Vec3 scale : {Vec3(-1, 1, 1), Vec3(-1, -1, 1), Vec3(1, 1, 0)}) {
            thing.object().set_local_scale(scale);
            draw();
            EXPECT_TRUE(shows({0, 0, 0}, plain)) << batched;
            EXPECT_EQ(screen->stats().draw_calls, 1);
        }
    }
}

TEST_F(Drawing, StampsFillAMaskAndOnlyNewOnesAreDrawn) {
    Camera& film = add_object("Film", {.at = {100, 0, -1}}).add<Camera>();
    film.orthographic = true;
    // This is half the height of the view, so the film spans x 99 to 101 and y -1 to 1. The mask
    // lays that area over the green square: a stamp at (100.5, 0.5) lets the sauce show round
    // (0.5, 0.5).
    film.orthographic_size = 1;
    film.background = Color(0);
    film.target = Texture::render_target(64, 64);
    const MaterialPtr sauce = flat(kRed, Blend::Alpha);
    sauce->mask = film.target;
    add_square(flat(kGreen), {.scale = Vec3(2)}).materials.push_back(sauce);
    draw();
    EXPECT_TRUE(shows({0.5f, 0.5f, 0}, kGreen));

    // Taking off what the scene draws without stamps leaves the stamps alone, at two triangles
    // each.
    const int triangles_without_film = screen->stats().triangles;
    const auto film_triangles = [&] {
        draw();
        return screen->stats().triangles - triangles_without_film;
    };
    const MaterialPtr ink = flat(kBlue);
    Object& first_stamp = add_square(ink, {.at = {100.5f, 0.5f, 0}}).object();
    add_square(ink, {.at = {99.5f, 0.5f, 0}});
    EXPECT_EQ(film_triangles(), 4);
    // The target keeps the earlier stamps, so with nothing new there is nothing to draw.
    EXPECT_EQ(film_triangles(), 0);
    add_square(ink, {.at = {99.5f, -0.5f, 0}});
    EXPECT_EQ(film_triangles(), 2);
    EXPECT_TRUE(shows({0.5f, 0.5f, 0}, kRed));
    EXPECT_TRUE(shows({-0.5f, -0.5f, 0}, kRed));
    EXPECT_TRUE(shows({0.5f, -0.5f, 0}, kGreen));

    first_stamp.hide();
    // A stamp cannot be lifted out of the finished mask, so the two that remain are drawn afresh.
    EXPECT_EQ(film_triangles(), 4);
    EXPECT_TRUE(shows({0.5f, 0.5f, 0}, kGreen));
}

TEST_F(Drawing, APortraitFillsItsFrameOnATransparentBackground) {
    // The model is tiny, off-centre and turned by 45 degrees, yet its tips have to come near the
    // frame's edges, 2 units from the sprite's middle.
    const Portrait diamond{{{square, {flat(kRed)}, Pose{{30, 7, 2}, {0, 0, 45}, Vec3(0.01f)}.matrix()}}, Vec3(0)};
    add_square(flat(kBlue), {.at = {0, 0, 0.1f}, .scale = Vec3(5)});
    add_object().add<SpriteRenderer>(Texture::portrait(64, 64, [=] { return diamond; }), 4);
    draw();
    for (Vec3 tip : {Vec3(1.6f, 0, 0), Vec3(-1.6f, 0, 0), Vec3(0, 1.6f, 0), Vec3(0, -1.6f, 0)})
        EXPECT_TRUE(shows(tip, kRed));
    // Here x + y is 2.4, outside a diamond whose tips reach 2 but still inside the sprite, so the
    // blue behind must show.
    EXPECT_TRUE(shows({1.2f, 1.2f, 0}, kBlue));
}

TEST_F(Drawing, ALaterCameraAndAThingOnTopShowThroughWhatIsNearer) {
    add_square(flat(kRed), {.scale = Vec3(5)});
    add_square(flat(kGreen), {.at = {-1, 0, 1}}).object().layer = 8;
    add_square(flat(kBlue), {.at = {1, 0, 1}}).on_top = true;
    Camera& front = camera.object().add<Camera>();
    front.order = 1;
    front.clears = false;
    // `layer` is an index and `layers` a set of bits, so this camera draws layer 8 alone. It comes
    // second and does not clear, which keeps the red square in the picture.
    front.layers = 1 << 8;
    draw();
    EXPECT_TRUE(shows({-1, 0, 1}, kGreen));
    EXPECT_TRUE(shows({1, 0, 1}, kBlue));
    EXPECT_TRUE(shows({0, 0, 0}, kRed));
}

TEST_F(Drawing, CutoffRemovesWhatIsFainter) {
    const MaterialPtr material = flat({1, 0, 0, 0.5f});
    add_square(material);
    // The material is opaque, so its alpha of 0.5 is not blended: it passes a cutoff of 0.4 at
    // full red and fails one of 0.6, which leaves the background.
    for (auto [cutoff, color] : {std::pair{0.4f, kRed}, {0.6f, kBlack}}) {
        material->set_float("_Cutoff", cutoff);
        draw();
        EXPECT_TRUE(shows({0, 0, 0}, color));
    }
}

TEST_F(Drawing, ALampGlowsWithinItsRangeUntilItIsDimmedOut) {
    add_square(make_material({.shading = Shading::Matte, .color = {0.3f, 0.3f, 0.3f, 1}}), {.scale = Vec3(5)});
    Light& lamp = add_object("Lamp", {.at = {0, 0, -0.3f}}).add<Light>();
    draw();
    EXPECT_GT(color_at({0, 0, 0}).r, 0.6f);
    EXPECT_TRUE(shows({1.5f, 0, 0}, Vec3(0.3f)));
    // An intensity below zero has to count as no light, and must not darken the square below its
    // own 0.3.
    lamp.intensity = -1;
    draw();
    EXPECT_TRUE(shows({0, 0, 0}, Vec3(0.3f)));
}

TEST_F(Drawing, ABlobStaysOnTheGroundAndFadesAsItsObjectLifts) {
    camera.object().set_pose({{0, 4, -4}, {45, 0, 0}});
    add_square(flat(Color(1)), {.angles = {90, 0, 0}, .scale = Vec3(8)});
    Object& cup = add_object().add<BlobShadow>(1).object();
    const auto darkness_at = [&](float height) {
        cup.set_position({0, height, 0});
        draw();
        // The ground is white, so whatever its green lacks is the blob's darkness.
        return 1 - color_at({0, 0, 0}).g;
    };
    const float standing = darkness_at(0);
    EXPECT_GT(standing, 0.3f);
    EXPECT_NEAR(darkness_at(2), standing / 2, 0.02f);
    EXPECT_EQ(darkness_at(5), 0);
    EXPECT_EQ(darkness_at(-2), 0);
}

TEST_F(Drawing, LinesAndBothKindsOfParticleShow) {
    LineRenderer& line = add_object().add<LineRenderer>();
    line.points = {{-2, 1, 0}, {-2, 1, 0}};
    line.start_width = line.end_width = 0.3f;
    line.color = kBlue;
    // The line begins with no length. Once stretched it rises from (-2, 1) to (2, 2) and passes
    // (0, 1.5) halfway.
    line.set_point(1, {2, 2, 0});
    add_object("Dust", {.at = {-1, 0, 0}}).add<ParticleSystem>(ParticleRecipe{.size = 1, .colors = {kRed}}).emit(5);
    add_object("Bits", {.at = {1, 0, 0}})
        .add<ParticleSystem>(ParticleRecipe{.mesh = square, .size = 1, .colors = {kGreen}})
        .emit(5);
    draw();
    EXPECT_TRUE(shows({0, 1.5f, 0}, kBlue));
    EXPECT_TRUE(shows({-1, 0, 0}, kRed));
    EXPECT_GT(color_at({1, 0, 0}).g, 0.8f);
    // One call for the line and one for each particle system, with all five of its particles.
    EXPECT_EQ(screen->stats().draw_calls, 3);
}

TEST_F(Drawing, AHiddenPictureIsPaintedOnceAheadOfItsFirstUse) {
    int paintings = 0;
    Object& badge = add_object().hide();
    badge.add<SpriteRenderer>(Texture::painted(8, 8, [&] { return ++paintings, flag(); }), 1);
    // The badge is still hidden, but this draw already paints its picture, so showing it later
    // needs no painting.
    draw();
    EXPECT_EQ(paintings, 1);
    badge.show();
    draw();
    EXPECT_EQ(paintings, 1);
}

}  // namespace
