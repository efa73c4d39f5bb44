/*
 * Turns plain numbers into the textures and models of glazes, toppings and boxes. Glazes and boxes
 * take their colours from constant tables through a checked index, so a number out of range
 * throws, while toppings branch on theirs. A lid is modelled apart from its box and painted with a
 * picture of the same design, so both must be asked for with the same number.
 */
#include "content/scenes/donut/trimmings.h"

#include "content/art/painter.h"
#include "content/props/food/bakes.h"
#include "content/props/food/sweets.h"

namespace {

enum class Pattern { Plain, Drizzle, Spots, Rainbow };
struct Glaze {
    Tint color;
    Pattern pattern = Pattern::Plain;
    // Colours the drizzle or the spots; the other two patterns don't read it.
    Tint detail;
};
constexpr std::array<Glaze, kFlavours> kGlazes{{{0xFF80B4},
                                                {kChocolate},
                                                {0xFFF6E6, Pattern::Drizzle, kChocolate},
                                                {0x7FE8CC},
                                                {0xFFDC4A, Pattern::Drizzle, 0xFFFFFF},
                                                {0xB48CFF},
                                                {0x5CC8FA, Pattern::Spots, 0xFFFFFF},
                                                {0xFFFFFF, Pattern::Rainbow}}};

// Callers pass these values as plain ints, so the order decides which number gets which look.
enum Topping { Sprinkles, ChocolateChips, Stars, Hearts, Pearls };

// About 1 across, lying flat round the origin.
Model topping_piece(int topping, int index) {
    const Place flat_down = at().pitch(90);
    switch (topping) {
        case Sprinkles: return sprinkle(1.1f, candy_color(index));
        case ChocolateChips: return Model(lathe({{0, -.1}, {.45, -.1}, {.3, .3}, {0, .6}}, 8, 1), {0x6E3A22, .5f});
        case Stars: return Model().add(cushion(star_outline(.62f), .35f, 2), flat_down, glossy(0xFFCE33));
        case Hearts: return Model().add(cushion(heart_outline(.58f), .35f, 2), flat_down, glossy(0xF5385F));
        // Pearls end up here, and so does any number outside the enum.
        default: return Model(ball(.36f, 8), glossy(candy_color(index).paler(.45)));
    }
}

struct BoxDesign {
    Tint color, trim;
};
constexpr std::array<BoxDesign, kBoxes> kBoxDesigns{{{0xFF8FB5, 0xFFF3F8},
                                                     {0x62C8F5, 0xFFF3A8},
                                                     {0xFFD04D, 0xFF7A9F},
                                                     {0x5FD3C0, 0xFFFFFF},
                                                     {0xB08CF7, 0xFFE27A},
                                                     {0xFF8560, 0xFFF0D6}}};

TexturePtr lid_picture(int design) {
    const BoxDesign look = kBoxDesigns.at(design);
    return paint(512, 192, [=](Painter& p) {
        p.background(look.color.paler(.2));
        for (int i = 0; i < 36; i++) {
            // Nine by four motifs, with odd rows shifted by half a step: number 10 is the second
            // of the second row, at x 94 and y 72.
            const float x = (i % 9 + i / 9 % 2 * .5f) * 60 + 4, y = i / 9 * 48 + 24;
            if (design % 3 == 0) p.heart(x, y, 14);
            if (design % 3 == 1) p.star(x, y, 15);
            if (design % 3 == 2) p.circle(x, y, 11);
        }
        // One fill for all the motifs of the loop; it has to come before the label, which lies
        // over them.
        p.fill(look.trim);
        p.rounded_rect(136, 34, 240, 124, 62).stroke(look.color.deeper(.5), 12).fill(palette::kCream);
        p.face(256, 88, 1.25f);
    });
}

}  // namespace

TexturePtr glaze_picture(int flavour) {
    return paint(256, 256, [glaze = kGlazes.at(flavour)](Painter& p) {
        p.background(glaze.color);
        if (glaze.pattern == Pattern::Drizzle) {
            // Each line slants 70 to the right, so the first starts outside the picture: it runs
            // from -60 to 10 and keeps the lower left corner from staying bare.
            for (float x = -60; x < 256; x += 36) p.line({{x, 0}, {x + 70, 256}});
            p.stroke(glaze.detail, 10);
        } else if (glaze.pattern == Pattern::Spots) {
            for (int i = 0; i < 18; i++) {
                // One spot every 20 degrees, in turn 100 and 66 from the middle of the picture.
                const Vec3 spot = polar(i * kTau / 18, i % 2 ? 66 : 100);
                p.circle(128 + spot.x, 128 + spot.z, 10);
            }
            p.fill(glaze.detail);
        } else if (glaze.pattern == Pattern::Rainbow) {
            int band = 0;
            for (unsigned color : {0xFF6F91u, 0xFFA64Du, 0xFFE04Du, 0x7ADB6Au, 0x4CC9F0u, 0xB48CFFu}) {
                // Each rectangle runs on past the right edge, and the next covers all but its
                // first sixth: band 2 starts at 85.3 and shows up to 128. The bands must be
                // painted from left to right.
                p.rect(band++ * 256 / 6.f, 0, 256, 256).fill(color);
            }
        }
    });
}

Model topping_on_donut(int topping) {
    Model m;
    if (topping == Sprinkles) {
        strew_sprinkles(m, donut_glaze_shape(), {}, 55, .09f);
        return m;
    }
    // Alternately inside and outside the crest of the ring.
    constexpr float kRing = .315f, kTube = .185f, kGlazed = .21f;
    const int count = topping == Stars || topping == Hearts ? 12 : 22;
    // Seeded by the topping, so that each kind has its own scatter and keeps it from call to call.
    // One more roll in the loop would shift all the pieces after it.
    Dice dice(topping + 1);
    for (int i = 0; i < count; i++) {
        // The lean is in radians from straight up. Before the spread, .45 puts an even piece .41
        // from the donut's middle, and -.25 an odd one .26, on either side of the crest at .315.
        const float angle = (i + dice.spread(.2f)) * kTau / count, lean = (i % 2 ? -.25f : .45f) + dice.spread(.15f);
        const Vec3 out = polar(angle, std::sin(lean), std::cos(lean));
        m.add(topping_piece(topping, i),
              at(polar(angle, kRing, kTube) + out * kGlazed).upright(out).turn(dice.spread(50)).scale(.105f));
    }
    return m;
}

Model topping_sample(int topping) {
    const int count = topping == Sprinkles ? 9 : 5;
    Model m;
    for (int i = 0; i < count; i++) {
        // The remainder gives uneven turns without dice: -40, 7, 54, -9 and 38 for the first five.
        m.add(topping_piece(topping, i),
              at(sunflower(i, count, topping == Sprinkles ? 1.3f : 1.1f)).turn(i * 47 % 110 - 40));
    }
    return m;
}

Model donut_box(int design) {
    const BoxDesign look = kBoxDesigns.at(design);
    constexpr Vec3 kSize = kDonutBox;
    constexpr float kWall = .09f;
    const Finish card{look.color, .35f};
    Model m;
    // The slab reaches half a wall's thickness into the walls, so no gap shows, and its top is at
    // kDonutBoxFloor, the height at which packed donuts lie.
    m.add(box({kSize.x - kWall, kDonutBoxFloor, kSize.z - kWall}, .03f), at(0, kDonutBoxFloor / 2, 0), palette::kCream);
    for (float side : {-1.f, 1.f}) {
        m.add(box({kSize.x, kSize.y, kWall}, .04f), at(0, kSize.y / 2, side * (kSize.z - kWall) / 2), card);
        m.add(box({kWall, kSize.y, kSize.z}, .04f), at(side * (kSize.x - kWall) / 2, kSize.y / 2, 0), card);
    }
    for (int i = -4; i <= 4; i++) {
        // Flat beads along the side opposite the hinge, centred on its outer face so that half
        // their depth stands out.
        m.add(ball({.09f, .09f, .02f}, 8), at(i * .43f, kSize.y / 2, -kSize.z / 2), look.trim);
    }
    return m;
}

Model donut_box_lid(int design) {
    constexpr float kThickness = .08f;
    // Puts the back edge on the origin and the rest towards -z, so that turning the lid's object
    // swings it about the hinge.
    const Place middle = at(0, kThickness / 2, -kDonutBox.z / 2);
    const Shape sheet = panel(kDonutBox.x - .24f, kDonutBox.z - .24f);
    const Finish print{lid_picture(design), .2f};
    Model m;
    m.add(box({kDonutBox.x, kThickness, kDonutBox.z}, .035f), middle, kBoxDesigns.at(design).color);
    // One print above and one below, so the lid shows its picture open or shut. At .044 from the
    // middle they lie .004 clear of the card's faces, which would otherwise flicker through.
    for (float side : {-1.f, 1.f}) m.add(sheet, middle.pitch(side * 90).move(0, 0, -kThickness * .55f), print);
    return m;
}
