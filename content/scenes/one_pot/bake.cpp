/*
 * Models the dish as separate layers around one centre, so that the scene can show or scale each
 * by itself: tray, filling, sauce, cheese and garnish. The vegetables and the cheese both take
 * their height from on_heap, so a change to that curve moves them together.
 */
#include "content/scenes/one_pot/bake.h"

#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/face.h"

namespace {

constexpr int kColumns = 7, kRows = 4;

// The height of the heap, which is highest in the middle.
Vec3 on_heap(float x, float z) { return {x, .185f - x * x * .4f - z * z * .9f, z}; }

}  // namespace

std::vector<Model> vegetable_pieces() {
    return {broccoli(.15f), carrot_slice(.12f), pepper_ring(.14f, 0xFFD12E), tomato_slice(.14f), mushroom_slice(.14f)};
}

Model baking_tray() {
    Model m = tray(kTraySize, 0xFF6F7D);
    for (float side : {-1, 1}) {
        m.add(tube({{.41, .14, -.11}, {.51, .15, -.1}, {.51, .15, .1}, {.41, .14, .11}}, .022), at().scale(side, 1, 1),
              glossy());
    }
    return m.add(machine_face(.2f), at(0, .075f, -kTraySize.z / 2 + .012f).pitch(-14));
}

Model tray_filling() {
    std::vector<Model> pieces = vegetable_pieces();
    const Model slice = sausage_slice(.14f), fry = french_fry(.2f, 0xFFC23A);
    // The places must ascend, since each counts the slices already put in: 7 is a valid end only
    // once the five vegetables have grown to seven pieces. The result is eight pieces, with slices
    // at 1, 4 and 7.
    for (int place : {1, 4, 7}) pieces.insert(pieces.begin() + place, slice);
    Model m;
    Dice dice(4);
    for (int i = 0; i < 14; i++) {
        m.add(fry, at(sunflower(i, 14, .27f, .1f) * Vec3(1, 1, .6f)).turn(dice.spread(50)).scale(1.2f));
    }
    for (int i = 0; i < kColumns * kRows; i++) {
        const float x = (i % kColumns - (kColumns - 1) / 2.f) * .105f, z = (i / kColumns - (kRows - 1) / 2.f) * .115f;
        // Each row shifts the choice by four more, so that equal pieces do not line up: with seven
        // columns and eight pieces, i = 7 gives 11 % 8 = 3 where the row before began at 0.
        m.add(pieces[(i + i / kColumns * 4) % pieces.size()],
              at(on_heap(x, z) + Vec3(dice.spread(.012f), 0, 0)).pitch(dice(-38, -10)).turn(dice.spread(60)));
    }
    return m;
}

Model tray_sauce() {
    const Profile dome{{.385f, .1f}, {.375f, .135f}, {.25f, .165f}, {0, .18f}};
    return Model(lathe(dome, 32, 1, squared(6, .62f)), glossy(0xF2853A));
}

Model tray_cheese() {
    Model m;
    const Path drizzle = trace_path(
        70, [](float t) { return on_heap((t - .5f) * .64f, .15f * std::sin(t * 4.5f * kTau)) + kUp * .075f; });
    return m.add(tube(drizzle, .011f, 5, 0), glossy(0xFFE88A));
}

Model tray_garnish() {
    Model m;
    m.add(sausage(.42f), at(-.15f, .2f, .13f).turn(-14).roll(6))
        .add(sausage(.4f), at(.16f, .185f, .18f).turn(12).roll(-5));
    for (int i = 0; i < 3; i++) m.add(herb_leaf(.11f), at(0, .28f, .08f).turn(i * 120).pitch(-15).move(0, 0, .05f));
    return m;
}
