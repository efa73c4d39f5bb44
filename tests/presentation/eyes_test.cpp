/*
 * Follows an eyelid and an iris step by step, the lid against a fixed timetable for its first
 * blink and then by counting, the iris by watching whether it leaves its rest position. Later
 * blinks are checked only by a range.
 */
#include "presentation/iris_random_move.h"
#include "presentation/sprite_renderer_eye_blink.h"
#include "tests/support/engine_test.h"

using Eyes = EngineTest;

TEST_F(Eyes, LidFirstBlinksAfterTwoSecondsAndShowsOnlyDuringABlink) {
    Object& eye = add_object();
    SpriteRenderer& lid = eye.add<SpriteRenderer>();
    lid.disable();
    SpriteRendererEyeBlink& blink = eye.add<SpriteRendererEyeBlink>();
    const TexturePtr half = blink.spriteEyeHalfClose = Texture::live(1, 1);
    const TexturePtr closed = blink.spriteEyeFullClosed = Texture::live(1, 1);

    // Each wait is added to those before, giving looks at 2.075, 2.125, 2.2, 2.275 and 2.325
    // seconds: open, half, closed, half, open.
    const std::pair<float, TexturePtr> timetable[] = {
        {2.075f, nullptr}, {0.05f, half}, {0.075f, closed}, {0.075f, half}, {0.05f, nullptr}};
    for (const auto& [wait, shown] : timetable) {
        run(wait);
        EXPECT_EQ(lid.is_enabled() ? lid.sprite : nullptr, shown) << game_time();
    }

    int blinks = 0;
    // Forty seconds at 120 steps each. Only the step at which the lid appears counts, so a blink
    // lasting many steps is one.
    for (int i = 0; i < 120 * 40; i++) {
        const bool was_open = !lid.is_enabled();
        step();
        blinks += was_open && lid.is_enabled();
    }
    EXPECT_GE(blinks, 10);
    EXPECT_LE(blinks, 32);
}

TEST_F(Eyes, IrisDartsComesBackToRestAndStopsWhenDisabled) {
    const Vec3 rest(0, 1, 0);
    Object& iris = add_object("Iris", {rest});
    IrisRandomMove& darting = add_object().add<IrisRandomMove>();
    darting.iris = iris;
    darting.positions = {rest, {1, 1, 0}, {-1, 1, 0}};
    darting.startDelay = 1;
    // Looks after every step, since a check at the end alone would miss a dart that has already
    // come back.
    auto moves_within = [&](float time) {
        bool moved = false;
        for (int i = 0; i < time * 120; i++) {
            step();
            moved |= iris.local_position() != rest;
        }
        return moved;
    };

    EXPECT_FALSE(moves_within(0.95f));
    EXPECT_TRUE(moves_within(2));
    // Exact equality: the iris must return to the very position, not merely near it.
    EXPECT_EQ(iris.local_position(), rest);
    darting.disable();
    EXPECT_FALSE(moves_within(6));
    darting.enable();
    EXPECT_TRUE(moves_within(2));
}
