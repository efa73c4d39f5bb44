/*
 * Paints three backgrounds for the whole canvas, from back to front, so that later shapes cover
 * earlier ones. Each picture function passes its drawing to backdrop, which sizes the texture and
 * puts the origin in the middle of the top edge, with y growing downwards. Shapes gather into one
 * path until a fill or stroke paints them, and the next shape after that begins a new path, so the
 * order of the chained calls matters. Scattered things follow a fixed sequence, not chance.
 */
#include "content/scenes/front/backdrops.h"

#include "content/art/painter.h"
#include "engine/ui/canvas.h"

using namespace palette;

namespace {

constexpr float kReach = 800;  // from the middle, beyond the edge of the widest screen

// `painting` has its origin in the middle of the top edge.
TexturePtr backdrop(Painting painting) {
    // The canvas is measured when the picture is asked for. The painting is captured by value, so
    // it makes no difference whether it is run at once or later.
    const Vec2 size = canvas_size();
    return paint(size.x, size.y, [=](Painter& p) { p.placed(size.x / 2, 0, 1, 0, [&] { painting(p); }); });
}

// Multiples of a fixed fraction, wrapped into 0 to 1, spread without clumping, and an index keeps
// its spot. With a height of 370, index 1 gives x = (.7549 * 2 - 1) * 800, about 408, and y about
// 211.
Vec2 scattered(int index, float height) {
    return {(glm::fract(index * 0.7549f) * 2 - 1) * kReach, glm::fract(index * 0.5698f) * height};
}

void paint_window(Painter& p, float x, float y, const Tone& frame) {
    // Strokes are centred on the circle: the white one spans radii 65 to 91 and the coloured one
    // 71 to 85. The glass, clipped at 73, then covers the inner white and leaves a coloured ring
    // with a white rim.
    p.circle(x, y, 78).shadow(6, 16).stroke(kWhite, 26).stroke(frame.mid, 14);
    p.circle(x, y, 73).clipped([&] {
        p.background(vertical(y - 70, y + 70, kSky, rgb(0xDDF7FF)));
        p.cloud(x - 26, y - 22, 0.55f).cloud(x + 48, y + 12, 0.4f);
        p.oval(x - 30, y + 86, 90, 46).fill(0xB5F096).oval(x + 50, y + 88, 80, 40).fill(0x8ADF7C);
    });
    p.line({{x - 72, y}, {x + 72, y}}).line({{x, y - 72}, {x, y + 72}}).stroke(kWhite, 7);
}

void paint_tiles(Painter& p, float top, float bottom, const Tone& tone) {
    p.rect(-kReach, top, 2 * kReach, bottom - top).fill(lighter(tone.light, 0.7f));
    // The pitch of 60 by 30 leaves 4 of the pale wall between tiles, and odd rows start half a
    // pitch further left. The tiles are gathered here and filled together below, so the shading
    // runs once down the whole wall.
    for (int row = 0; top + row * 30 < bottom; row++) {
        for (float x = -kReach - row % 2 * 30; x < kReach; x += 60)
            p.rounded_rect(x + 2, top + row * 30 + 2, 56, 26, 7);
    }
    p.fill(vertical(top, bottom, lighter(tone.light, 0.2f), glm::mix(tone.light, tone.mid, 0.4f)));
    p.rect(-kReach, top - 12, 2 * kReach, 13).shadow(4, 8).fill(kWhite);
}

void paint_floor(Painter& p, float top, Color color) {
    p.rect(-kReach, top, 2 * kReach, kCanvasHeight - top).fill(kCream);
    // Rows deepen and columns widen towards the viewer: the row lines fall 0, 18, 40, 66, 96, 130
    // and 168 below the top, and the columns go from 56 apart to 98. Even in the far row, the
    // squares reach past kReach on both sides.
    const auto corner = [=](int column, int row) { return Vec2(column * (56 + row * 7), top + row * (16 + row * 2)); };
    for (int row = 0; row < 6; row++) {
        for (int i = -16 + row % 2; i < 16; i += 2)
            p.polygon({corner(i, row), corner(i + 1, row), corner(i + 1, row + 1), corner(i, row + 1)});
    }
    p.fill(color).rect(-kReach, top - 8, 2 * kReach, 10).shadow(4, 10).fill(kWhite);
}

void paint_awning(Painter& p, const ShopLook& look) {
    constexpr float kStripe = 76;
    // Flap i is centred on x = i * 76 and starts above the canvas, which hides its upper round
    // corners. From -11 to 11 the flaps reach 874 either way.
    const auto flap = [&](int i) -> Painter& { return p.rounded_rect((i - 0.5f) * kStripe, -50, kStripe, 122, 36); };
    // The flaps are first drawn as one shape, for the shadow and the white edge; shadows made one
    // by one would fall on the flaps beside them.
    for (int i = -11; i <= 11; i++) flap(i);
    p.shadow(9, 14).stroke(kWhite, 8);
    for (int i = -11; i <= 11; i++) {
        // From the middle outwards the colours run second stripe, cream, awning, cream, and round
        // again. Both sides match, as a negative remainder still counts as true.
        const Color color = i % 2 ? kCream : i % 4 ? look.awning.mid : look.second_stripe.mid;
        flap(i).fill(vertical(0, 70, richer(color, 0.35f), lighter(color, 0.18f)));
    }
}

void paint_pumpkin(Painter& p) {
    p.oval(0, 34, 54, 9).fill(with_alpha(kPlum, 0.3f));
    p.line({{0, -30}, {5, -48}}).stroke(kGreen.mid, 10);
    // The middle lobe comes last, to overlap the two beside it.
    for (float x : {-24.f, 24.f, 0.f})
        p.oval(x, 0, 28, 36).stroke(kOrange.dark, 4).fill(vertical(-36, 36, rgb(0xFFB545), rgb(0xFF8A26)));
    p.face(0, 0, 0.52f);
}

void paint_bat(Painter& p) {
    const Color wing = rgb(0x54309C);
    for (float side : {-1.f, 1.f}) {
        p.move_to(0, -4).curve_to(side * 20, -26, side * 44, -22, side * 54, 4);
        p.curve_to(side * 44, -2, side * 38, 2, side * 35, 10).curve_to(side * 26, 2, side * 16, 6, 0, 14).fill(wing);
        p.polygon({{side * 3, -12}, {side * 13, -26}, {side * 15, -6}}).fill(wing);
    }
    p.circle(0, 0, 17).fill(wing).circle(-6, -2, 4.5f).circle(6, -2, 4.5f).fill(kWhite);
    p.circle(-5, -1, 2).circle(5, -1, 2).fill(kInk).arc(0, 4, 5, 20, 160).stroke(kPink.light, 2);
}

void paint_tree(Painter& p) {
    p.rounded_rect(-14, -110, 28, 120, 10).fill(linear({-14, 0}, {14, 0}, rgb(0xD99A62), rgb(0xB06F42)));
    // The four circles share one fill, so the crown reads as a single mass with one gradient.
    p.circle(-54, -130, 50).circle(54, -130, 50).circle(0, -180, 64).circle(0, -122, 50);
    p.fill(vertical(-240, -80, rgb(0xA5EC7E), rgb(0x4FC06A)));
    for (Vec2 fruit : {Vec2(-56, -128), Vec2(-10, -196), Vec2(48, -146), Vec2(4, -118)})
        p.circle(fruit.x, fruit.y, 10).fill(kRed.mid).circle(fruit.x - 3, fruit.y - 3, 3).fill(kRed.light);
}

void paint_bunting(Painter& p) {
    constexpr float kSwag = 400, kFlag = 50;
    // The absolute sine makes swags 400 wide, which hang from y 4 at x 0 and 400 down to y 38 at x
    // 200.
    const auto hem = [](float x) { return Vec2(x, 4 + 34 * std::abs(std::sin(x / kSwag * kPi))); };
    for (int i = 0; i < 2 * kReach / kFlag; i++) {
        // Neighbours share a point of the hem, so the cord joins up, while 5 off each end leaves a
        // gap of 10 between flags.
        const Vec2 from = hem(i * kFlag - kReach), to = hem((i + 1) * kFlag - kReach);
        p.polygon({from + Vec2(5, 0), to - Vec2(5, 0), (from + to) / 2.f + Vec2(0, 42)}).shadow(4, 6);
        p.stroke(kCandy[i % 6], 4).fill(kCandy[i % 6]).line({from, to}).stroke(kWhite, 5);
    }
}

}  // namespace

TexturePtr shop_picture(const ShopLook& look) {
    // The look is copied into the drawing, since a caller may pass a temporary.
    return backdrop([=](Painter& p) {
        p.background(radial({0, 260}, 40, 760, lighter(look.wall.light, 0.68f), lighter(look.wall.light, 0.05f)));
        p.rays(0, 330, 1100, 16).fill(with_alpha(kWhite, 0.22f));
        for (int i = 0; i < 60; i++) {
            const Vec2 at = scattered(i, 370);
            (i % 2 ? p.heart(at.x, at.y, 8) : p.star(at.x, at.y, 9)).fill(with_alpha(kWhite, 0.5f));
        }
        for (float x : {-440.f, 440.f, -650.f, 650.f}) paint_window(p, x, 220, look.awning);
        paint_tiles(p, 372, 462, look.tiles);
        paint_floor(p, 462, look.floor);
        paint_awning(p, look);
    });
}

TexturePtr pumpkin_patch_picture() {
    return backdrop([](Painter& p) {
        p.background(vertical(0, 500, rgb(0x7048D6), rgb(0xFFA9CE)));
        p.rays(0, 420, 1100, 16).fill(with_alpha(kWhite, 0.07f));
        for (int i = 0; i < 70; i++) {
            const Vec2 at = scattered(i, 400);
            i % 4 ? p.star(at.x, at.y, 4 + i % 5).fill(rgb(0xFFF3B8, 0.8f)) : p.sparkle(at.x, at.y, 11);
        }
        // The glow begins to fade at 56, inside the moon's radius of 66, so no gap shows around
        // the moon.
        p.circle(380, 190, 130).fill(radial({380, 190}, 56, 130, rgb(0xFFF3B8, 0.6f), rgb(0xFFF3B8, 0)));
        p.circle(380, 190, 66).fill(vertical(124, 256, rgb(0xFFFBDC), rgb(0xFFE285))).face(380, 192, 0.68f);
        p.cloud(470, 256, 0.8f, 0.7f).cloud(-500, 250, 1, 0.5f).cloud(-660, 140, 0.7f, 0.4f);
        for (Vec3 bat : {Vec3(-400, 150, -14), Vec3(-560, 90, 10), Vec3(580, 120, 12)})
            p.placed(bat.x, bat.y, 0.85f, bat.z, [&] { paint_bat(p); });
        p.oval(0, 620, 560, 180).fill(vertical(440, 540, rgb(0xB08AF0), rgb(0x8E66DE)));
        for (float side : {-1.f, 1.f}) {
            p.oval(side * 520, 610, 520, 168).fill(vertical(440, 560, rgb(0x7FE0C0), rgb(0x3FB8A4)));
            // Each entry is x, y and size, and is mirrored by side.
            for (Vec3 pumpkin : {Vec3(480, 450, 1), Vec3(570, 480, 0.7f), Vec3(660, 452, 0.9f), Vec3(150, 486, 0.6f)})
                p.placed(side * pumpkin.x, pumpkin.y, pumpkin.z, side * 4, [&] { paint_pumpkin(p); });
        }
    });
}

TexturePtr park_picture() {
    return backdrop([](Painter& p) {
        p.background(vertical(0, 480, kSky, rgb(0xDDF8FF)));
        p.rays(0, 420, 1100, 16).fill(with_alpha(kWhite, 0.16f));
        p.star(390, 170, 78, 0.74f, 12).stroke(kGold.light, 8).fill(kGold.light);
        p.circle(390, 170, 52).fill(vertical(118, 222, rgb(0xFFE45E), kGold.mid)).face(390, 170, 0.58f);
        p.cloud(-400, 150, 0.95f).cloud(490, 214, 0.8f).cloud(-640, 120, 0.7f).cloud(170, 290, 0.55f, 0.8f);
        p.oval(-300, 520, 620, 150).fill(0xB5F096).oval(420, 520, 560, 140).fill(0xA2EA8C);
        for (Vec3 tree : {Vec3(-500, 440, 0.95f), Vec3(-660, 440, 0.75f), Vec3(610, 440, 0.9f)})
            p.placed(tree.x, tree.y, tree.z, 0, [&] { paint_tree(p); });
        p.rect(-kReach, 412, 2 * kReach, 10).rect(-kReach, 442, 2 * kReach, 10).fill(0xF1E4F0);
        // Pickets 26 wide at every 40 leave gaps of 14, through which the rails show. They end at
        // y 482, and the grass painted next from 466 hides their feet.
        for (float x = -kReach; x < kReach; x += 40) p.rounded_rect(x, 392, 26, 90, 13);
        p.shadow(2, 5).fill(kWhite);
        p.rect(-kReach, 466, 2 * kReach, 180).fill(vertical(466, 560, rgb(0x93E27E), rgb(0x62C76C)));
        for (int i = 0; i < 40; i++) {
            // Keeps the flowers in a band from y 478 to 522, on the grass.
            const Vec2 at = scattered(i, 44) + Vec2(0, 478);
            p.star(at.x, at.y, 6).stroke(i % 3 ? kWhite : kPink.light, 4).circle(at.x, at.y, 3.5f).fill(kGold.mid);
        }
        paint_bunting(p);
    });
}
