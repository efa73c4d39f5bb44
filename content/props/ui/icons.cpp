/*
 * Paints icons as vector shapes in a space about one unit wide, centred on (0, 0) with y down, so
 * their size comes from the painter's scale. paint_icon picks the shape and leaves the longer ones
 * to the helpers. `color` is for the shape itself and `detail` for what lies on it or cuts into
 * it, so the two need to contrast. Later shapes cover earlier ones, which makes the order of the
 * calls part of each drawing.
 */
#include "content/props/ui/icons.h"

namespace {

// Stroking and filling the same path fattens it by half the stroke's width all round. A shape
// therefore reaches further than its points: a width of 0.15 adds 0.075 on every side, which
// matters when placing points near the edge.
void plump(Painter& p, Color color, float width = 0.15f) { p.stroke(color, width).fill(color); }

// `side` is 1 for an arrow to the right and -1 for its mirror image, as it multiplies each x.
void arrow(Painter& p, float side, Color color) {
    p.polygon({{0.03f * side, -0.36f},
               {0.43f * side, 0},
               {0.03f * side, 0.36f},
               {0.03f * side, 0.11f},
               {-0.38f * side, 0.11f},
               {-0.38f * side, -0.11f},
               {0.03f * side, -0.11f}});
    plump(p, color, 0.17f);
}

void house(Painter& p, Color color) {
    // One outline that dips in at the bottom for the door, so the background shows through it. The
    // stroke narrows the opening from 0.28 to about 0.15.
    p.move_to(0, -0.42f).line_to(0.44f, -0.02f).line_to(0.3f, -0.02f).line_to(0.3f, 0.36f).line_to(0.14f, 0.36f);
    p.line_to(0.14f, 0.08f).line_to(-0.14f, 0.08f).line_to(-0.14f, 0.36f).line_to(-0.3f, 0.36f);
    plump(p.line_to(-0.3f, -0.02f).line_to(-0.44f, -0.02f).close(), color, 0.13f);
}

void notes(Painter& p, Color color) {
    p.line({{-0.12f, 0.26f}, {-0.12f, -0.3f}, {0.32f, -0.39f}, {0.32f, 0.17f}}).stroke(color, 0.14f);
    // The heads overlap the feet of the stems at x -0.12 and 0.32, which joins them without a
    // seam.
    p.oval(-0.24f, 0.28f, 0.19f, 0.16f).oval(0.2f, 0.19f, 0.19f, 0.16f).fill(color);
}

void speaker(Painter& p, Color color) {
    p.polygon(
        {{-0.44f, -0.12f}, {-0.26f, -0.12f}, {-0.02f, -0.34f}, {-0.02f, 0.34f}, {-0.26f, 0.12f}, {-0.44f, 0.12f}});
    plump(p, color, 0.13f);
    for (float radius : {0.23f, 0.45f}) p.arc(0.02f, 0, radius, -42, 42).stroke(color, 0.11f);
}

// Must be called after the icon it crosses out. The wide stroke in `detail` cuts a gap of 0.07 on
// either side of the narrow one, without which the bar would merge with an icon of the same
// colour.
void strike_out(Painter& p, Color color, Color detail) {
    p.line({{-0.46f, -0.46f}, {0.46f, 0.46f}}).stroke(detail, 0.27f).stroke(color, 0.13f);
}

void gear(Painter& p, Color color, Color detail) {
    // Each bar is 1.06 long and passes through the middle, so four of them, 45 degrees apart, make
    // eight teeth.
    for (int tooth = 0; tooth < 4; ++tooth) {
        p.placed(0, 0, 1, tooth * 45, [&] { p.rounded_rect(-0.11f, -0.53f, 0.22f, 1.06f, 0.07f).fill(color); });
    }
    // The disc of radius 0.4 hides where the bars cross and leaves 0.13 of each tooth standing
    // out. The hole is painted in `detail`, not cut out.
    p.circle(0, 0, 0.4f).fill(color).circle(0, 0, 0.17f).fill(detail);
}

void chef_hat(Painter& p, Color color, Color detail) {
    p.circle(-0.28f, -0.1f, 0.23f).circle(0, -0.24f, 0.27f).circle(0.28f, -0.1f, 0.23f);
    p.rounded_rect(-0.3f, -0.1f, 0.6f, 0.56f, 0.08f).fill(color);
    p.line({{-0.22f, 0.27f}, {0.22f, 0.27f}}).stroke(detail, 0.06f);
}

}  // namespace

void paint_icon(Painter& p, Icon icon, Color color, Color detail) {
    // There is no default, so an icon without a case paints nothing.
    switch (icon) {
        case Icon::Play: return plump(p.polygon({{-0.2f, -0.34f}, {0.38f, 0}, {-0.2f, 0.34f}}), color, 0.22f);
        case Icon::Home: return house(p, color);
        case Icon::Pause:
            p.line({{-0.21f, -0.29f}, {-0.21f, 0.29f}}).line({{0.21f, -0.29f}, {0.21f, 0.29f}}).stroke(color, 0.26f);
            return;
        case Icon::Next: return arrow(p, 1, color);
        case Icon::Previous: return arrow(p, -1, color);
        case Icon::Tick: p.line({{-0.38f, 0.03f}, {-0.11f, 0.3f}, {0.4f, -0.26f}}).stroke(color, 0.27f); return;
        case Icon::Cross:
            p.line({{-0.28f, -0.28f}, {0.28f, 0.28f}}).line({{0.28f, -0.28f}, {-0.28f, 0.28f}}).stroke(color, 0.26f);
            return;
        case Icon::Restart:
            // The arc leaves 75 degrees open. It ends near (0.21, -0.26), under the arrowhead, so
            // the two have to be moved together.
            p.arc(0, 0.03f, 0.36f, 20, 305).stroke(color, 0.2f);
            return plump(p.polygon({{0.42f, -0.44f}, {0.45f, -0.08f}, {0.09f, -0.12f}}), color, 0.1f);
        case Icon::Camera:
            p.rounded_rect(-0.52f, -0.27f, 1.04f, 0.68f, 0.14f).rounded_rect(-0.22f, -0.42f, 0.44f, 0.3f, 0.1f);
            p.fill(color).circle(0, 0.06f, 0.18f).stroke(detail, 0.1f);
            return;
        case Icon::Music: return notes(p, color);
        // The notes go first, because the gap beside the bar has to be painted over them.
        case Icon::MusicOff: notes(p, color); return strike_out(p, color, detail);
        case Icon::Effects: return speaker(p, color);
        case Icon::EffectsOff: speaker(p, color); return strike_out(p, color, detail);
        case Icon::Gear: return gear(p, color, detail);
        case Icon::Star: return plump(p.star(0, 0.03f, 0.47f, 0.5f), color);
        case Icon::Heart: return plump(p.heart(0, 0.02f, 0.46f), color, 0.1f);
        case Icon::More:
            // Squares of 0.38 that start at -0.43 and 0.05 leave a gap of 0.1 and keep the group
            // centred.
            for (float x : {-0.43f, 0.05f}) {
                for (float y : {-0.43f, 0.05f}) p.rounded_rect(x, y, 0.38f, 0.38f, 0.11f).fill(color);
            }
            return;
        case Icon::Shield:
            p.move_to(0, -0.44f).line_to(0.36f, -0.3f).curve_to(0.38f, 0.1f, 0.26f, 0.32f, 0, 0.46f);
            plump(p.curve_to(-0.26f, 0.32f, -0.38f, 0.1f, -0.36f, -0.3f).close(), color, 0.12f);
            p.line({{-0.16f, 0}, {-0.03f, 0.13f}, {0.18f, -0.13f}}).stroke(detail, 0.1f);
            return;
        case Icon::Lock:
            // The shackle is a whole rounded outline. Its lower part disappears behind the body,
            // which is painted afterwards in the same colour.
            p.rounded_rect(-0.22f, -0.44f, 0.44f, 0.7f, 0.22f).stroke(color, 0.14f);
            p.rounded_rect(-0.39f, -0.12f, 0.78f, 0.58f, 0.12f).fill(color).circle(0, 0.16f, 0.1f).fill(detail);
            return;
        case Icon::Drop:
            // With y down, the arc from 0 to 180 degrees runs through the bottom from right to
            // left, and so links the two curved sides in one path.
            p.move_to(0, -0.52f).curve_to(0.16f, -0.26f, 0.38f, -0.08f, 0.38f, 0.16f).arc(0, 0.16f, 0.38f, 0, 180);
            plump(p.curve_to(-0.38f, -0.08f, -0.16f, -0.26f, 0, -0.52f), color, 0.08f);
            p.face(0, 0.16f, 0.0046f, detail, with_alpha(detail, 0));
            return;
        case Icon::Clock:
            p.circle(0, 0, 0.52f).fill(color).line({{0, -0.3f}, {0, 0}, {0.2f, 0.14f}}).stroke(detail, 0.11f);
            return;
        case Icon::Flame:
            p.move_to(0.02f, -0.54f).curve_to(0.14f, -0.24f, 0.38f, -0.12f, 0.38f, 0.14f).arc(0, 0.14f, 0.38f, 0, 180);
            // Breaks the left side with a notch at (-0.15, -0.1), which gives the flame a second,
            // lower tip.
            p.curve_to(-0.38f, 0, -0.32f, -0.14f, -0.24f, -0.22f).line_to(-0.15f, -0.1f);
            plump(p.curve_to(-0.16f, -0.28f, -0.1f, -0.44f, 0.02f, -0.54f), color, 0.08f);
            p.oval(0, 0.26f, 0.13f, 0.17f).fill(detail);
            return;
        case Icon::ChefHat: return chef_hat(p, color, detail);
    }
}
