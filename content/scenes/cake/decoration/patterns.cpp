/*
 * Paints the pictures that dress the cake's top and side, with one pattern per index. A glaze is
 * drawn round an origin in the middle of a square, so its motifs can be placed by angle and
 * distance. A trimming is drawn in a rectangle measured from its corner, and the result is
 * repeated sideways. The sprinkle and the daisy serve both kinds, while the helpers that spread a
 * motif over an area belong to one kind each.
 */
#include "content/scenes/cake/decoration/patterns.h"

#include "content/art/painter.h"
#include "content/art/place.h"
#include "content/props/food/sweets.h"

using namespace palette;

namespace {

// A glaze is painted round the origin, out to this radius.
constexpr float kGlazeRadius = 160;
constexpr Vec2 kTrimming{240, 160};

// Turns the line about its own middle, with a stroke half as thick as the length: a length of 10
// gives a stroke of 5.
void paint_sprinkle(Painter& p, Vec2 at, float degrees, float length, Color color) {
    p.placed(at.x, at.y, 1, degrees, [&] { p.line({{-length / 2, 0}, {length / 2, 0}}).stroke(color, length * 0.5f); });
}

void paint_daisy(Painter& p, Vec2 at, float radius, Color petals) {
    for (int i = 0; i < 6; ++i) p.placed(at.x, at.y, 1, i * 60, [&] { p.circle(0, radius * 0.62f, radius * 0.38f); });
    p.fill(petals).circle(at.x, at.y, radius * 0.36f).fill(kGold.mid);
}

// The points lie in the horizontal plane, so their z becomes the picture's y. The spread is given
// 144 of the 160, and a motif of radius 15 centred that far out still ends at 159.
void strew(int count, const std::function<void(Vec2 at, int index)>& motif) {
    for (int i = 0; i < count; ++i) {
        const Vec3 at = sunflower(i, count, kGlazeRadius * 0.9f);
        motif({at.x, at.z}, i);
    }
}

// Leaves a scalloped ring of glaze round the edge.
void open_middle(Painter& p) {
    // The scallops reach 94 + 24 = 118 from the middle, which leaves a ring 42 wide at its
    // narrowest. Erasing takes away what is already painted, so motifs have to follow this call.
    for (int i = 0; i < 14; ++i) p.placed(0, 0, 1, i * 360.f / 14, [&] { p.circle(0, 94, 24); });
    p.circle(0, 0, 98).erase();
}

void paint_glaze(Painter& p, int index) {
    constexpr std::array<unsigned, 8> kColors{0x96522E, 0xFF6FA0, 0xFFF8EE, 0xF2A541,
                                              0x62C8FA, 0xB48CFF, 0xFFD84A, 0x62DDB4};
    // at() throws for an index outside 0 to 7, so the default case below stands for 7.
    const Color color = rgb(kColors.at(index));
    p.background(color);
    switch (index) {
        case 0: return strew(90, [&](Vec2 at, int i) { paint_sprinkle(p, at, i * 67, 10, candy_color(i)); });
        case 1: return strew(22, [&](Vec2 at, int) { p.heart(at.x, at.y, 15).fill(kCream); });
        case 2:
            // Discs shrink from 132 to 27, each over the last, so they stay visible as bands 21
            // wide. Drawn in the other order, the largest would cover the rest.
            for (int i = 0; i < 6; ++i) p.circle(0, 0, 132 - i * 21).fill(candy_color(std::array{0, 5, 1, 3, 2, 4}[i]));
            return;
        case 3:
            open_middle(p);
            // Six bars, from x = -90 to 90, are drawn at both turns and cross at right angles.
            // They have the glaze's own colour, so the lattice looks like part of the ring.
            for (float turn : {45, -45}) {
                p.placed(0, 0, 1, turn, [&] {
                    for (float x = -90; x <= 90; x += 36) p.line({{x, -110}, {x, 110}}).stroke(color, 9);
                });
            }
            return;
        case 4: return strew(24, [&](Vec2 at, int) { p.star(at.x, at.y, 15).fill(kGold.light); });
        case 5: open_middle(p); return strew(50, [&](Vec2 at, int) { p.circle(at.x, at.y, 6).fill(kCream); });
        case 6: return strew(16, [&](Vec2 at, int i) { paint_daisy(p, at, 20, i % 2 ? kCream : kPink.light); });
        default:
            open_middle(p);
            // The spiral winds 22.5 radians, about three and a half turns, and ends at radius 132,
            // beyond the scallops' 118, so its tail lies on the ring.
            for (int i = 0; i <= 150; ++i) {
                const Vec3 at = polar(i * 0.15f, i * 0.88f);
                i ? p.line_to(at.x, at.z) : p.move_to(at.x, at.z);
            }
            p.stroke(kChocolate, 8);
    }
}

// Two staggered rows, in the part of the side that a glaze leaves free.
void stagger(const std::function<void(Vec2 at, int index)>& motif) {
    // The columns run from 20 to 220, half a step from either edge, so the spacing of 40 carries
    // on across the seam between two repeats.
    for (int i = 0; i < 6; ++i) motif({20 + i * 40, i % 2 ? 68 : 108}, i);
}

void paint_ribbon(Painter& p) {
    p.rect(0, 84, kTrimming.x, 30).fill(kRed.mid).rect(0, 96, kTrimming.x, 6).fill(kCream);
    // Two triangles meet at the middle of the band. The wide cream stroke goes first, so the
    // narrower red one leaves it showing as an outline, and the gold disc covers the joint.
    for (float side : {-1, 1}) p.polygon({{120, 99}, {120 + side * 40, 74}, {120 + side * 40, 124}});
    p.stroke(kCream, 14).stroke(kRed.dark, 8).fill(kRed.mid).circle(120, 99, 13).fill(kGold.mid);
}

void paint_waves(Painter& p) {
    for (int band = 0; band < 4; ++band) {
        // A wave is 120 long, so two fit the width of 240 and the bands join up at the seam. The
        // path starts at -8 and ends at 248 to keep the ends of the stroke out of the picture.
        for (int x = -8; x <= kTrimming.x + 8; x += 4) {
            const float y = 72 + band * 16 + 9 * std::sin(x * kTau / 120);
            x < -4 ? p.move_to(x, y) : p.line_to(x, y);
        }
        p.stroke(candy_color(std::array{0, 1, 3, 2}[band]), 17);
    }
}

void paint_trimming(Painter& p, int index) {
    Dice dice(5);
    switch (index) {
        case 0:
            for (int i = 0; i < 28; ++i) {
                // Seven columns and four rows, each place shaken a little. Sprinkle 9 is in column
                // 2 of row 1, so it starts from 85, 66.
                const Vec2 at(17 + i % 7 * 34 + dice.spread(6), 38 + i / 7 * 28 + dice.spread(9));
                paint_sprinkle(p, at, dice(0, 180), 14, candy_color(i * 3 + i / 7));
            }
            return;
        case 1: return stagger([&](Vec2 at, int) { p.heart(at.x, at.y, 17).stroke(kCream, 6).fill(kPink.mid); });
        case 2: return paint_ribbon(p);
        case 3: return stagger([&](Vec2 at, int) { p.star(at.x, at.y, 17).stroke(kCream, 5).fill(kGold.mid); });
        case 4: return paint_waves(p);
        case 5: return stagger([&](Vec2 at, int i) { paint_daisy(p, at, 19, i % 2 ? kLilac.mid : kBlue.mid); });
        case 6:
            for (float x = 0; x < kTrimming.x; x += 40) {
                // The bars are 24 wide in steps of 40, which leaves 8 free at either edge and the
                // usual gap of 16 at the seam. They reach down to 174, past the picture's 160, so
                // their far ends are cut off straight.
                p.rounded_rect(x + 8, 44, 24, 130, 12).fill(kChocolate);
                for (float y = 66; y < kTrimming.y; y += 24) p.line({{x + 11, y + 8}, {x + 29, y}}).stroke(0xF7D9A8, 5);
            }
            return;
        default: stagger([&](Vec2 at, int i) { p.circle(at.x, at.y, 14).stroke(kCream, 6).fill(candy_color(i)); });
    }
}

}  // namespace

TexturePtr glaze_pattern(int index) {
    // The origin moves to the middle of the 320 square because paint_glaze draws round it.
    return paint(2 * kGlazeRadius, 2 * kGlazeRadius,
                 [index](Painter& p) { p.placed(kGlazeRadius, kGlazeRadius, 1, 0, [&] { paint_glaze(p, index); }); });
}

TexturePtr trimming_pattern(int index) {
    return repeating(paint(kTrimming.x, kTrimming.y, [index](Painter& p) { paint_trimming(p, index); }));
}
