/*
 * Builds the decorations that stand in the middle of the cake's top, and topper picks one by its
 * index. They are put together from simple solids and ready-made sweets, measured from a foot at y
 * = 0. The two bouquets share their arrangement and differ in the function that makes a stem.
 */
#include "content/scenes/cake/decoration/toppers.h"

#include "content/props/food/fruit.h"
#include "content/props/food/sweets.h"

namespace {

Model little_tier() {
    constexpr float kRadius = 0.22f, kHeight = 0.2f;
    Model m(cake_tier(kRadius, kHeight, 28), 0xA5F0D6);
    m.add(drip_glaze(kRadius, kHeight, 0.11f, 9), glossy(0xFF6FA0));
    // Six rosettes ring the top at 60 degrees apart, leaving the middle for the larger one that
    // carries the strawberry.
    for (int i = 0; i < 6; ++i) m.add(cream_rosette(0.13f), at(polar(i * kTau / 6, 0.145f, kHeight)));
    // The beads alternate between heights of 0.04 and 0.06, so they zigzag round the foot.
    for (int i = 0; i < 12; ++i) m.add(ball(0.012f, 5), at(polar(i * kTau / 12, kRadius, 0.04f + i % 2 * 0.02f)));
    return m.add(cream_rosette(0.16f), at(0, kHeight, 0)).add(strawberry(0.2f), at(0, kHeight + 0.06f, 0).roll(-8));
}

Model candles() {
    Model m;
    for (int i = 0; i < 5; ++i) {
        // Rosette and candle share this foot, so each candle rises out of its cream. The five
        // stand 72 degrees apart.
        const Vec3 foot = polar(i * kTau / 5 + 0.25f, 0.17f);
        m.add(cream_rosette(0.12f), at(foot)).add(candle(0.4f, candy_color(i)), at(foot));
    }
    return m;
}

Model sundae_swirl() {
    // The swirl and its sprinkles must use the same place, or the sprinkles would leave the
    // surface. The cherry is not scaled by it: its height is in the topper's own units.
    const Place place = at().scale(0.22f);
    const Shape swirl = swirl_shape();
    Model m;
    m.add(swirl, place, {kWhippedCream, 0.35f});
    strew_sprinkles(m, swirl, place, 36, 0.04f);
    return m.add(cherry(0.11f), at(0, 0.31f, 0));
}

// Three things on sticks, fanning out of a dollop of cream.
Model bouquet(const std::function<Model(int)>& stem) {
    Model m = cream_rosette(0.24f).transform(at().scale(1, 0.7f, 1));
    for (int i = 0; i < 3; ++i) {
        // Runs through -1, 0 and 1. The middle stem, with side 0, stands upright, full size and
        // 0.03 to one side in depth; the outer two lean 32 degrees, shrink to 0.82 and move 0.03
        // the other way.
        const float side = i - 1;
        m.add(stem(i), at(0, 0, side ? -0.03f : 0.03f).roll(side * 32).scale(side ? 0.82f : 1));
    }
    return m;
}

Model on_stick(const Model& sweet) {
    // The stick is raised by half its length of 0.32 so that its foot comes to y = 0.
    return Model().add(capsule(0.01f, 0.32f, 6), at(0, 0.16f, 0)).add(sweet, at(0, 0.24f, 0));
}

Model rainbow() {
    Model m;
    float radius = 0.27f;
    for (int color : {0, 5, 1, 3, 2}) {
        // The path is traced at once, while the captured radius still belongs to this arch.
        const Path arch =
            trace_path(16, [&](float t) { return Vec3(std::cos(t * kPi), std::sin(t * kPi), 0) * radius; });
        m.add(tube(arch, 0.021f, 7, 0), at(0, 0.07f, 0).scale(1, 1.15f, 1.8f), glossy(candy_color(color)));
        // The step of 0.036 is less than a tube's thickness of 0.042, so neighbouring arches
        // overlap and show no gaps. The radii run from 0.27 to 0.126.
        radius -= 0.036f;
    }
    for (float side : {-1, 1}) {
        // The clouds are centred at 0.2, about midway between the innermost and outermost arch,
        // and so hide the feet of the whole bow.
        for (int i = 0; i < 4; ++i) m.add(ball(0.06f, 9), at(side * 0.2f, 0.045f, 0).move(polar(i * kTau / 4, 0.06f)));
    }
    return m;
}

Model teddy() {
    constexpr Tint kFur = 0xD9924F, kMuzzle = 0xFFE3B8;
    Model m;
    m.add(ball({0.12f, 0.12f, 0.1f}, 14), at(0, 0.11f, 0), kFur)
        .add(ball({0.125f, 0.11f, 0.11f}, 16), at(0, 0.3f, 0), kFur);
    // The bear faces negative z: muzzle, nose, eyes and heart are pushed that way to stand out
    // from the fur.
    m.add(ball({0.055f, 0.04f, 0.04f}), at(0, 0.275f, -0.09f), kMuzzle);
    m.add(ball({0.02f, 0.014f, 0.014f}, 8), at(0, 0.29f, -0.126f), glossy(palette::kInk));
    for (float side : {-1, 1}) {
        m.add(ball(0.046f, 10), at(side * 0.095f, 0.39f, 0), kFur)
            .add(ball(0.026f, 8), at(side * 0.095f, 0.39f, -0.028f), kMuzzle);
        m.add(ball(0.015f, 8), at(side * 0.05f, 0.325f, -0.095f), glossy(palette::kInk));
        m.add(ball({0.065f, 0.04f, 0.04f}, 10), at(side * 0.1f, 0.16f, -0.06f).turn(side * -50), kFur);
        m.add(ball({0.05f, 0.05f, 0.075f}, 10), at(side * 0.095f, 0.045f, -0.1f), kFur);
        m.add(ball(0.03f, 8), at(side * 0.095f, 0.05f, -0.153f), kMuzzle);
    }
    return m.add(candy_heart(0.14f), at(0, 0.08f, -0.115f));
}

Model crown() {
    constexpr int kPoints = 7;
    // The wall is a single sheet without thickness, and its inside shows between the points, so it
    // has to be drawn from both sides.
    const Finish gold = glossy(0xFFCE33).two_sided();
    Model m(wrap(kPoints * 2, 1,
                 [](float u, float v) {
                     // The 14 columns alternate between tip and notch. At u = 3/14 the product is
                     // 3, which is odd, so the wall ends at 0.15. Rounding guards against a
                     // product that falls just short of a whole number.
                     const bool is_point = std::lround(u * kPoints * 2) % 2 == 0;
                     const float top = is_point ? 0.28f : 0.15f;
                     return polar(u * kTau, 0.17f + v * top * 0.2f, v * top);
                 }),
            gold);
    m.add(ball({0.16f, 0.1f, 0.16f}), at(0, 0.11f, 0), 0xF2406E).add(ring(0.18f, 0.032f), at(0, 0.035f, 0));
    for (int i = 0; i < kPoints; ++i) {
        // A tip leans out to 0.17 + 0.28 * 0.2 = 0.226, and the bead sits on it, so this radius
        // must change along with the wall.
        m.add(ball(0.028f, 8), at(polar(i * kTau / kPoints, 0.226f, 0.29f)), glossy());
        m.add(ball(0.027f, 8), at(polar(i * kTau / kPoints, 0.19f, 0.12f)), glossy(candy_color(i % 3 * 2)));
    }
    return m;
}

}  // namespace

Model topper(int index) {
    switch (index) {
        case 0: return little_tier();
        case 1: return candles();
        case 2: return sundae_swirl();
        case 3: return rainbow();
        case 4: return teddy();
        case 5: return crown();
        case 6: return bouquet([](int i) { return lollipop(0.48f, candy_color(i * 2)); });
        default: return bouquet([](int i) { return on_stick(i == 1 ? candy_star(0.25f) : candy_heart(0.2f)); });
    }
}
