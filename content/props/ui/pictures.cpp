/*
 * Paints the interface's pieces in code, round an origin in the middle with y running down. The
 * picture functions add room for a shadow or a glow to the size asked for, then pass a painting to
 * widget_picture. Those paintings hold copies of their arguments, so they do not depend on the
 * caller's variables.
 */
#include "content/props/ui/pictures.h"

#include <algorithm>

using namespace palette;

namespace {

constexpr int kDensity = 2;
constexpr Vec2 kShadowRoom{40, 44};

}  // namespace

TexturePtr widget_picture(Vec2 size, Painting painting) {
    // Even, so that the middle falls between pixels.
    const int width = 2 * std::ceil(size.x / 2), height = 2 * std::ceil(size.y / 2);
    // The texture reports the canvas size while its pixels are doubled: a width of 25 becomes 26,
    // painted 52 pixels wide.
    return Texture::painted(width, height, [=] {
        return paint_pixels(width * kDensity, height * kDensity, [&](Painter& p) {
            p.placed(p.width() / 2, p.height() / 2, kDensity, 0, [&] { painting(p); });
        });
    });
}

void paint_round_button(Painter& p, float radius, Icon icon, const Tone& tone) {
    // Everything below is in units of the button's radius. The white rim at 1.12 times 0.89 comes
    // to 0.997, just inside the radius.
    p.placed(0, 0, radius * 0.89f, 0, [&] {
        p.circle(0, 0, 1.12f).shadow(0.12f, 0.15f).fill(vertical(-1, 1, kWhite, rgb(0xFFEDE6)));
        p.circle(0, 0, 1).fill(tone.dark);
        // Raised and a little flatter than the dark disc, so 0.13 of that shows below it as a lip,
        // and only 0.01 above.
        p.oval(0, -0.06f, 0.97f, 0.93f).fill(vertical(-1, 0.6f, tone.light, tone.mid));
        p.oval(0, -0.48f, 0.66f, 0.42f).fill(vertical(-0.9f, -0.1f, with_alpha(kWhite, 0.55f), with_alpha(kWhite, 0)));
        p.oval(-0.52f, -0.56f, 0.15f, 0.085f, -45).fill(with_alpha(kWhite, 0.9f));
        // The dark copy lies 0.09 below the white one and has to come first, as its shadow.
        p.placed(0, 0.04f, 1, 0, [&] { paint_icon(p, icon, tone.dark, tone.dark); });
        p.placed(0, -0.05f, 1, 0, [&] { paint_icon(p, icon, kWhite, tone.mid); });
    });
}

void paint_pill(Painter& p, Vec2 size, const Tone& tone) {
    // Up to a height of 80 the ends are full half circles; a taller pill keeps corners of 40.
    const float left = -size.x / 2, top = -size.y / 2, radius = std::min(size.y / 2, 40.f);
    p.rounded_rect(left, top, size.x, size.y, radius).shadow(5, 8).fill(kWhite);
    p.rounded_rect(left + 5, top + 5, size.x - 10, size.y - 10, radius - 5).fill(tone.dark);
    // The same top as the dark shape but 5 shorter, which leaves a dark strip along the foot.
    p.rounded_rect(left + 5, top + 5, size.x - 10, size.y - 15, radius - 6);
    p.fill(vertical(top, size.y * 0.3f, tone.light, tone.mid));
    p.rounded_rect(left + 24, top + 10, size.x - 48, 14, 7).fill(with_alpha(kWhite, 0.28f));
}

TexturePtr round_button_picture(Icon icon, const Tone& tone, float diameter) {
    return widget_picture(Vec2(diameter * 1.25f), [=](Painter& p) { paint_round_button(p, diameter / 2, icon, tone); });
}

TexturePtr pill_picture(Vec2 size, const Tone& tone) {
    return widget_picture(size + Vec2(18, 26), [=](Painter& p) { paint_pill(p, size, tone); });
}

TexturePtr panel_picture(Vec2 size, const Tone& tone) {
    return widget_picture(size + kShadowRoom, [=](Painter& p) {
        // The corner radius shrinks with the inset, 52 to 32 at an inset of 20, so the frame is
        // equally wide round the corners.
        const auto inset = [&](float by) -> Painter& {
            return p.rounded_rect(-size.x / 2 + by, -size.y / 2 + by, size.x - 2 * by, size.y - 2 * by, 52 - by);
        };
        inset(0).shadow(8, 13, with_alpha(kPlum, 0.35f)).fill(kWhite);
        inset(6).fill(vertical(-size.y / 2, size.y / 2, tone.light, tone.mid));
        inset(20)
            .stroke(with_alpha(tone.dark, 0.35f), 4)
            .fill(vertical(-size.y / 2, size.y / 2, kCream, rgb(0xFFF0DC)));
        inset(20).clipped([&] {
            // Odd rows start 30 further right, half a step. Hearts on the border run over the
            // edge, hence the clipping.
            for (int row = 0; row * 36 < size.y; ++row) {
                for (float x = row % 2 * 30; x < size.x; x += 60) p.heart(x - size.x / 2, row * 36 - size.y / 2, 6);
            }
            p.fill(with_alpha(tone.light, 0.18f));
        });
    });
}

TexturePtr gold_star_picture(float radius) {
    return widget_picture(Vec2(radius * 2.9f), [=](Painter& p) { p.gold_star(0, 0, radius); });
}

TexturePtr sparkle_picture(float radius) {
    return widget_picture(Vec2(radius * 2.3f), [=](Painter& p) { p.sparkle(0, 0, radius); });
}
