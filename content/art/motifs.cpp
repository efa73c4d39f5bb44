// The painter's ready-made motifs.
#include "content/art/painter.h"

using namespace palette;

Painter& Painter::face(float x, float y, float scale, Color ink, Color cheek) {
    // Drawn in units of its own, with the cheeks reaching 69 to either side, so a scale of .5
    // makes the face 69 wide.
    return placed(x, y, scale, 0, [&] {
        for (float side : {-1.f, 1.f}) {
            oval(side * 54, 18, 15, 10).fill(with_alpha(cheek, 0.7f));
            oval(side * 34, -3, 11.5f, 14).fill(ink);
            circle(side * 34 - 3.5f, -9, 4.8f).circle(side * 34 + 4, 3, 2.2f).fill(kWhite);
        }
        move_to(-15, 10).curve_to(-6, 13, 6, 13, 15, 10).curve_to(16, 36, -16, 36, -15, 10).close();
        // The mouth's path outlives the stroke and fill, so it can serve as the clip. It ends near
        // y = 29.5, which cuts off the tongue that reaches down to 38.
        stroke(ink, 3).fill(ink).clipped([&] { oval(0, 29, 11, 9).fill(0xFF7D8F); });
    });
}

Painter& Painter::cloud(float x, float y, float scale, float alpha) {
    return placed(x, y, scale, 0, [&] {
        // All four shapes form one path with a single fill, so a translucent cloud shows no
        // overlaps.
        rounded_rect(-60, -6, 124, 32, 16).circle(-24, -6, 22).circle(12, -14, 29).circle(40, 2, 17);
        fill(vertical(-10, 28, with_alpha(kWhite, alpha), rgb(0xE6F4FF, alpha)));
    });
}

Painter& Painter::sparkle(float x, float y, float radius, Color glow) {
    return placed(x, y, radius, 0, [&] {
        circle(0, 0, 1.1f).fill(radial({0, 0}, 0, 1.1f, with_alpha(glow, 0.75f), with_alpha(glow, 0)));
        move_to(0, -1).curve_to(0.1f, -0.2f, 0.2f, -0.1f, 1, 0).curve_to(0.2f, 0.1f, 0.1f, 0.2f, 0, 1);
        curve_to(-0.1f, 0.2f, -0.2f, 0.1f, -1, 0).curve_to(-0.2f, -0.1f, -0.1f, -0.2f, 0, -1).fill(kWhite);
    });
}

Painter& Painter::gold_star(float x, float y, float radius) {
    return placed(x, y, radius, 0, [&] {
        star(0, 0.1f, 1).stroke(with_alpha(kPlum, 0.16f), 0.8f);
        // Layers go from back to front. Half of a stroke lies outside the outline, so the white
        // rim shows .35 of the radius and the dark edge covers the inner .19 of that.
        star(0, 0, 1).stroke(kWhite, 0.7f).stroke(kGold.dark, 0.38f);
        const Brush gold = vertical(-1, 1, kGold.light, kGold.mid);
        star(0, -0.03f, 0.95f).stroke(gold, 0.2f).fill(gold);
        oval(-0.22f, -0.3f, 0.2f, 0.12f, -40).fill(with_alpha(kWhite, 0.85f));
    });
}

Painter& Painter::gingham(float square, Color base, Color stripe) {
    background(base);
    // With squares of 8 on a width of 64, stripes start at 0, 16, 32 and 48. A translucent stripe
    // deepens where the two directions cross. `square` must be above 0 for the loops to end.
    for (float x = 0; x < width(); x += 2 * square) rect(x, 0, square, height()).fill(stripe);
    for (float y = 0; y < height(); y += 2 * square) rect(0, y, width(), square).fill(stripe);
    return *this;
}
