/*
 * Paints candy apple faces through chained Painter calls, where a shape stays the current path
 * until the next one begins after it has been painted. An index picks the eyes, nose and mouth,
 * and one without a case of its own gets a default look. Pairs are mirrored about kMiddle by
 * looping over side -1 and 1, with y growing downward. Later paint covers earlier paint, so the
 * order of calls matters.
 */
#include "content/scenes/candy/faces.h"

#include "content/art/painter.h"

namespace {

constexpr float kMiddle = 128;
constexpr Color kCarved = rgb(0x6B2D3C), kNight = rgb(0x35305A), kTongue = rgb(0xFF7D8F);
using palette::kInk;
using palette::kWhite;

// Lays the mouth's outline and paints nothing; the caller fills, strokes or clips it. A cubic
// curve goes three quarters of the way to its control points, so top 146 and depth 52 put the
// upper lip's middle at 155 and the lower one's at 185.
Painter& grin(Painter& p, float top, float half_width, float depth) {
    const float left = kMiddle - half_width, right = kMiddle + half_width;
    return p.move_to(left, top)
        .curve_to(left + 28, top + 12, right - 28, top + 12, right, top)
        .curve_to(right - 8, top + depth, left + 8, top + depth, left, top);
}

void laugh(Painter& p, float top, float half_width, float depth, Color ink) {
    grin(p, top, half_width, depth).fill(ink).clipped([&] {
        // The tongue's centre lies below the mouth's lower edge, near 188 against 185 for a top of
        // 146 and a depth of 52, so the clip leaves just its upper part.
        p.oval(kMiddle, top + depth * .8f, 24, 17).fill(kTongue);
    });
}

void bright_eye(Painter& p, float x) { p.oval(x, 112, 16, 20).fill(kInk).circle(x - 5, 104, 6.5f).fill(kWhite); }
void happy_eye(Painter& p, float x) { p.arc(x, 120, 17, 195, 345).stroke(kInk, 8); }

void goggle_eye(Painter& p, float x, float y, float radius, float glance) {
    p.circle(x, y, radius).stroke(rgb(0x2482CC), 4).fill(kWhite).circle(x + glance, y + 4, radius * .52f).fill(kNight);
    p.circle(x + glance - radius * .2f, y - radius * .1f, radius * .19f).fill(kWhite);
}

}  // namespace

void paint_sweet_face(Painter& p, int index) {
    enum { Smile, Wink, InLove, Kitten, Surprised, Starry };
    if (index == Smile) return void(p.face(kMiddle, 128, 1.45f));
    for (float side : {-1, 1}) {
        const float x = kMiddle + side * 44;
        p.oval(kMiddle + side * 74, 146, 19, 12).fill(with_alpha(palette::kCheek, .6f));
        if (index == InLove) {
            p.heart(x, 110, 26).fill(0xFF4F86);
        } else if (index == Starry) {
            p.star(x, 110, 27).stroke(0xF59A1E, 5).fill(0xFFD23F);
        } else {
            index == Wink&& side > 0 ? happy_eye(p, x) : bright_eye(p, x);
        }
        if (index != Kitten) continue;
        p.arc(kMiddle + side * 15, 150, 15, 10, 170).stroke(kInk, 6);
        for (float y : {138.f, 158.f}) p.line({{kMiddle + side * 58, 146}, {kMiddle + side * 96, y}}).stroke(kInk, 4);
    }
    if (index == Kitten) {
        p.heart(kMiddle, 140, 12).fill(0xFF6FA0);
    } else if (index == Surprised) {
        p.oval(kMiddle, 164, 17, 22).fill(kInk).oval(kMiddle, 175, 11, 9).fill(kTongue);
    } else {
        laugh(p, 146, 34, 52, kInk);
    }
}

void paint_pumpkin_face(Painter& p, int index) {
    for (float side : {-1, 1}) {
        // The ribs go down first so that the features cover them. An outer rib starts 88 from the
        // middle, bulges, and ends 44 from it.
        for (float rib : {34.f, 88.f}) {
            const float x = side * rib;
            p.move_to(kMiddle + x, 52)
                .curve_to(kMiddle + x * 1.2f, 90, kMiddle + x * 1.3f, 190, kMiddle + x * .5f, 246);
            p.stroke(rgb(0xE06A10, .55f), 4);
        }
        const float x = kMiddle + side * 44;
        if (index == 4 && side > 0) {
            p.arc(x, 112, 20, 195, 345).stroke(kCarved, 11);
            // Skips the shared stroke and fill below, which would turn the winking line into a
            // solid shape with a glint.
            continue;
        }
        switch (index) {
            case 1: p.circle(x, 100, 19); break;
            case 2: p.star(x, 100, 24); break;
            case 3: p.heart(x, 100, 22); break;
            case 5: p.arc(x, 112, 25, 180, 360).close(); break;
            default: p.polygon({{x, 76}, {x + 22, 114}, {x - 22, 114}});
        }
        p.stroke(kCarved, 8).fill(kCarved).circle(x - 4, 99, 6).fill(kWhite);
    }
    if (index % 2) p.polygon({{kMiddle, 120}, {kMiddle + 8, 134}, {kMiddle - 8, 134}}).stroke(kCarved, 5).fill(kCarved);
    if (index == 1) return void(p.oval(kMiddle, 172, 22, 24).fill(kCarved));
    if (index == 5) {
        p.line({{68, 150}, {88, 178}, {108, 160}, {128, 186}, {148, 160}, {168, 178}, {188, 150}}).stroke(kCarved, 13);
        return;
    }
    if (index == 3) return laugh(p, 146, 50, 62, kCarved);
    grin(p, 142, 62, 66).stroke(kCarved, 6).fill(kCarved);
    // Index 2 has both teeth at the upper lip; 0 and 4 have the right one 30 lower.
    p.rounded_rect(100, 146, 18, 22, 4).rounded_rect(136, index == 2 ? 146 : 176, 18, 21, 4).fill(0xFFA030);
}

void paint_monster_face(Painter& p, int index) {
    switch (index) {
        case 1: goggle_eye(p, kMiddle, 98, 43, 0); break;
        case 2:
            // The outer eyes look inward: side -1 gives a glance of 4, to the right.
            for (float side : {-1, 0, 1}) goggle_eye(p, kMiddle + side * 54, side ? 110 : 90, 25, -side * 4);
            break;
        case 3:
            goggle_eye(p, 88, 100, 38, 6);
            goggle_eye(p, 166, 110, 24, -4);
            break;
        case 4:
            goggle_eye(p, 92, 102, 31, 4);
            p.arc(168, 114, 22, 195, 345).stroke(kNight, 10);
            break;
        default:
            for (float side : {-1, 1}) goggle_eye(p, kMiddle + side * 36, 102, 31, side * (index == 5 ? 8 : -5));
    }
    if (index >= 4) {
        p.rounded_rect(index == 4 ? 126 : 110, 164, 36, 42, 17).fill(kTongue);
        p.move_to(84, 152).curve_to(104, 174, 152, 174, 172, 152).stroke(kNight, 9);
        return;
    }
    laugh(p, 150, 48, 58, kNight);
    // The tongue has replaced the path by now, so the mouth is laid again with the laugh's own
    // numbers to cut the teeth to it.
    grin(p, 150, 48, 58).clipped([&] {
        for (float side : {-1, 1}) {
            const float x = kMiddle + side * (index % 2 ? 24 : 13);
            index % 2 ? p.polygon({{x - 12, 150}, {x + 12, 150}, {x, 180}}) : p.rounded_rect(x - 10, 146, 20, 26, 6);
            p.fill(kWhite);
        }
    });
}
