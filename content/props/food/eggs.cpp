/*
 * Models eggs, their broken shells, an egg cup and box, and butter. egg_point() is the common
 * outline: the whole egg and both shell halves sample it, so they line up when placed at the same
 * spot and height. The cup and box are measured in egg heights for the same reason, and egg_box()
 * sets its eggs where egg_box_hollow() tells callers they are.
 */
#include "content/props/food/eggs.h"

#include <cmath>

#include "content/props/kitchen/vessels.h"

namespace {

constexpr Tint kButter = 0xFFE270;

// On an egg 1 high; v runs from its foot to its tip.
Vec3 egg_point(float u, float v) {
    // The factor with y makes the foot fuller than the tip: a quarter of the way along v the
    // radius is about .30, at three quarters about .24.
    const float y = -std::cos(v * kPi);
    return polar((u - .5f) * kTau, .385f * std::sin(v * kPi) * (1 - .16f * y), .5f + y / 2);
}

Model shell_half(bool top, float height, Tint shell) {
    constexpr int kSides = 16;
    Shape outside = wrap(kSides, 6, [&](float u, float v) {
        // kSides is also the number of columns, so neighbouring columns get opposite teeth. It
        // must stay even, or the zigzag would not meet at the seam. Both halves take the same sign
        // at the same u, which makes them fit.
        const float tooth = std::lround(u * kSides) % 2 ? .045f : -.045f;
        const float edge = .5f + (v == (top ? 0 : 1) ? tooth : 0);
        return egg_point(u, top ? glm::mix(edge, 1.f, v) : edge * v);
    });
    Model m(outside, {shell, .45f});
    m.add(outside.inside_out(), at(0, .5, 0).scale(.985).move(0, -.5, 0), 0xFFFCF2);
    return m.scale(height);
}

}  // namespace

Model egg(float height, Tint shell) { return Model(wrap(16, 12, egg_point), {shell, .45f}).scale(height); }
Model egg_shell_bottom(float height, Tint shell) { return shell_half(false, height, shell); }
Model egg_shell_top(float height, Tint shell) { return shell_half(true, height, shell); }

Model egg_yolk(float width) {
    return Model().add(ball({.5, .38, .5}, 16).fade(0, 0xFF9500, .38, 0xFFC21F), at().scale(width).move(0, .3, 0),
                       {Tint(), 1});
}

Model cracked_egg(float width, Tint white) {
    Model m(patch(24, 5,
                  [](float angle, float out) {
                      const float reach = std::sin(out * kPi / 2);
                      return polar(angle, reach * .47f * (1 + .07f * reach * std::sin(angle * 3 + 1)),
                                   .07f * std::cos(out * kPi / 2));
                  }),
            glossy(white));
    return m.add(egg_yolk(.5), at(.02, -.05, 0)).scale(width);
}

Model egg_cup(float egg_height, Tint color) {
    // With its foot at .25, an egg has a radius of about .38 where it passes the rim at .58, just
    // the cup's inner radius there.
    Model m(
        lathe({{0, 0}, {.3, 0}, {.3, .06}, {.1, .14}, {.36, .28}, {.44, .58}, {.38, .58}, {.3, .32}, {0, .24}}, 20, 1),
        glossy(color));
    return m.add(ring(.405, .035, 20), at(0, .57, 0), glossy()).scale(egg_height);
}

Vec3 egg_box_hollow(float egg_height, int index) {
    return Vec3((index % 3 - 1) * .82f, .2f, (index / 3 - .5f) * .82f) * egg_height;
}

Model egg_box(float egg_height, int eggs, Tint color) {
    Model m;
    m.add(box({2.65, .3, 1.82}, .15, 2), at(0, .15, 0), {color, .2f});
    for (int i = 0; i < 6; i++) {
        const Place hollow = at(egg_box_hollow(1, i));
        m.add(lathe({{.42, .08}, {.44, .25}, {.36, .29}, {.3, .14}, {0, .11}}, 14, 1), hollow, {color.paler(.2), .2f});
        // Filled from the back: with 4 eggs, hollows 2 to 5 are taken. The roll leans the columns
        // by -5, 0 and 5 degrees.
        if (i >= 6 - eggs) m.add(egg(1, i % 2 ? kBrownEgg : kWhiteEgg), hollow.roll(i % 3 * 5 - 5));
    }
    return m.bake().scale(egg_height);
}

Model butter_block(float length) {
    return Model().add(box({1, .48, .64}, .09, 2), at().scale(length).move(0, .24, 0), {kButter, .45f});
}

Model butter_dish(float width) {
    Model m = plate(1.05);
    m.add(butter_block(1), at(-.18, .06, 0));
    for (int i = 0; i < 2; i++)
        m.add(box({.12, .48, .6}, .055), at(.47f + i * .2f, .3f - i * .02f, 0).roll(24 + i * 16),
              {kButter.paler(.15), .45f});
    return m.bake().scale(width / 2.1f);
}
