/*
 * Paints the pictures a hint hand is made of. Each is drawn round (0, 0), the middle of its
 * texture, so that posing the image at a point puts the fingertip, ring or arrow right there.
 * Outlines come from strokes laid on the same path, widest first.
 */
#include "content/props/ui/hint_pictures.h"

#include "content/props/ui/pictures.h"

using namespace palette;

namespace {

constexpr Color kGloveOutline = rgb(0x6A3F7A);

void paint_glove(Painter& p) {
    // The fingers, palm and thumb overlap in one path. The fill hides the outlines inside it, so
    // they read as a single glove, and the short lines further down put back the creases between
    // the fingers.
    p.rounded_rect(-12, -6, 24, 80, 12).rounded_rect(9, 31, 21, 50, 10.5f).rounded_rect(27, 36, 20, 48, 10);
    p.rounded_rect(44, 44, 18, 44, 9).rounded_rect(-12, 54, 74, 52, 25);
    p.placed(-26, 52, 1, -38, [&] { p.rounded_rect(-11, -10, 23, 58, 11.5f); });
    p.shadow(7, 11).stroke(kGloveOutline, 8).fill(vertical(20, 110, kWhite, rgb(0xE9E2FA)));
    p.line({{11, 38}, {11, 54}}).line({{29, 42}, {29, 56}}).line({{46, 49}, {46, 60}}).line({{-12, 52}, {-12, 64}});
    p.stroke(kGloveOutline, 3);
    for (int seam = 0; seam < 3; ++seam) p.line({{12 + seam * 14, 74}, {14 + seam * 12, 88}});
    p.stroke(0xC9B9E6, 3.5f);
    p.rounded_rect(-5, 100, 62, 21, 10).stroke(kGloveOutline, 8).fill(vertical(100, 121, rgb(0xFFE070), rgb(0xFFB42E)));
    p.line({{5, 106}, {30, 106}}).stroke(with_alpha(kWhite, 0.7f), 3.5f);
}

}  // namespace

TexturePtr hand_picture() {
    // At a scale of 0.8 the cuff ends at 121 * 0.8 = 97, within the half height of 104. The upper
    // half is nearly empty, but it keeps the fingertip in the middle, the point the hand turns and
    // scales about.
    return widget_picture({128, 208}, [](Painter& p) { p.placed(0, 0, 0.8f, 0, [&] { paint_glove(p); }); });
}

TexturePtr touch_ring_picture() {
    return widget_picture({88, 88}, [](Painter& p) {
        p.circle(0, 0, 38).stroke(with_alpha(kPink.mid, 0.45f), 8).stroke(kWhite, 4);
        p.circle(0, 0, 24).fill(with_alpha(kWhite, 0.3f)).stroke(with_alpha(kPink.mid, 0.55f), 10).stroke(kWhite, 5);
    });
}

TexturePtr hold_track_picture() {
    return widget_picture({150, 150}, [](Painter& p) {
        // The radius and picture size must match those of the fill below, which is laid exactly
        // over this track.
        p.circle(0, 0, 62).stroke(with_alpha(kPlum, 0.25f), 20).stroke(with_alpha(kWhite, 0.75f), 13);
    });
}

TexturePtr hold_fill_picture() {
    return widget_picture({150, 150}, [](Painter& p) {
        // Each stroke is narrower than the one before and leaves a rim of it showing. In the
        // opposite order the widest would cover the rest.
        p.circle(0, 0, 62).stroke(kPink.dark, 20).stroke(kGold.light, 12).stroke(kGold.mid, 5);
    });
}

TexturePtr trail_dot_picture() {
    return widget_picture({20, 20}, [](Painter& p) { p.circle(0, 0, 6).stroke(kPink.mid, 4).fill(kWhite); });
}

TexturePtr trail_arrow_picture() {
    return widget_picture({48, 48}, [](Painter& p) {
        // Drawn along positive x, so the heading's angle can be used as the image's rotation
        // without a correction.
        p.polygon({{-9, -13}, {13, 0}, {-9, 13}}).stroke(kPink.mid, 12).stroke(kWhite, 6).fill(kWhite);
    });
}
