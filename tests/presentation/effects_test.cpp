/*
 * Checks small visual components by letting game time run or pressing the screen, then reading the
 * scales, positions, sprites or material values they leave behind. Each test builds its own
 * objects, and chooses starting values that differ from the expected ones, so that a component
 * that does nothing fails.
 */
#include "engine/physics/ray_cast.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/mesh_particle.h"
#include "presentation/play_button_animation.h"
#include "presentation/progress_bar.h"
#include "presentation/screen_scalers.h"
#include "presentation/shooter.h"
#include "tests/support/engine_test.h"

using Effects = EngineTest;

TEST_F(Effects, MeshCopiesStartAtTheSpawnerWhileItIsEnabled) {
    auto& spawner = add_object("Spawner", {{3, 4, 0}}).add<MeshParticle>();
    spawner.meshPrefab = {
        [](Object& parent) -> Object& { return add_kinematic_body(parent.add_child("Bit")).object(); }};
    // Set apart from the spawner, so a copy left at its parent's place would be noticed.
    spawner.parent = add_object("Bits", {{-1, 0, 0}});
    spawner.scale = Vec3(2);
    spawner.delay = 1;
    wake();
    // A reference to the live list, so the count at the end includes copies made later.
    const auto& copies = spawner.parent->children();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(is_near(copies[0]->position(), {3, 4, 0}));
    EXPECT_EQ(copies[0]->local_scale(), Vec3(2));
    // One copy came at waking, and two more follow at one and two seconds. The two seconds after
    // disabling must add none.
    run(2.1f);
    spawner.disable();
    run(2);
    EXPECT_EQ(copies.size(), 3);
}

TEST_F(Effects, APressSplatsOnlyWhereTheRayHits) {
    add_camera().orthographic = true;
    add_object("Wall", {{3, 0, 7}}).add<FlatCollider>(Vec2(2));
    LineRenderer& line = add_object().add<LineRenderer>();
    line.points.resize(2);
    const TexturePtr blot = Texture::live(1, 1);
    // Stands in for a prefab: builds a splat under the given parent. With one sprite to choose
    // from, the picture expected below is certain.
    line.object().add<Shooter>().splatter = [&](Object& parent) -> Object& {
        Object& splat = parent.add_child("Splat").add<SpriteRenderer>().object();
        splat.add<Splatter>().sprites = {blot};
        return splat;
    };
    // The line must reach the point tapped, but no splat may appear: the count of one further down
    // leaves room only for the second press.
    tap(on_screen(add_object("Miss", {{-1, 2, 0}})));
    EXPECT_TRUE(is_near(line.points[1], {-1, 2, 0}, 0.01f));
    press(on_screen(add_object("Hit", {{1, 0, 0}})));
    run(0.1f);
    ASSERT_EQ(find_all<Splatter>().size(), 1);
    EXPECT_TRUE(is_near(find_object("Splat")->position(), {2, 0, 0}, 0.01f));
    EXPECT_EQ(find_first<SpriteRenderer>()->sprite, blot);
}

TEST_F(Effects, CutoffSweepsEveryTenSecondsAndThePlayButtonRestsSwollen) {
    // Keeps a handle on the same material the bar changes, so its cutoff can be read from here.
    const MaterialPtr material = add_object().add<ProgressBar>().mat = make_material();
    Object& button = add_object().add<CM_PlayButtonAnimation>().object();
    run(2.9f);
    EXPECT_EQ(button.local_scale(), Vec3(1.1f));
    // Now at 9.9 seconds, just before the sweep starts over; 0.2 seconds later the cutoff is back
    // near zero.
    run(7);
    EXPECT_NEAR(material->cutoff, 0.98f, 0.005f);
    run(0.2f);
    EXPECT_NEAR(material->cutoff, 0.01f, 0.005f);
}

TEST_F(Effects, ScalersFitTheViewWhateverTheScaleWas) {
    set_resolution(1280, 640);
    // Half the height: the view is 10 units high and, at 1280 by 640, 20 wide. The scales 4 and 2
    // below fit a sprite 5 units across.
    add_camera().orthographic_size = 5;
    const auto add_sprite = [&]() -> Object& {
        return add_object("Sprite", {.scale = Vec3(7)}).add<SpriteRenderer>(Texture::live(500, 500)).object();
    };
    // All start at scale 7, so a result that built on the old scale would show. The last has no
    // sprite and must keep its 7.
    const std::pair<Component&, Vec3> cases[] = {
        {add_sprite().add<BgScaleToScreenSize>(), {4, 2, 1}},
        {add_sprite().add<ScaleHeightToScreenHeight>(), {2, 2, 0}},
        {add_sprite().add<ScaleWidthToScreenWidth>(), {4, 4, 0}},
        {add_object("Bare", {.scale = Vec3(7)}).add<BgScaleToScreenSize>(), Vec3(7)}};
    step();
    for (const auto& [scaler, scale] : cases) EXPECT_TRUE(is_near(scaler.object().local_scale(), scale));
}
