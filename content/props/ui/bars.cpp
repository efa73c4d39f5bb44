/*
 * Builds gauges as layers of images: a track or casing, a fill that starts at 0, and ornaments
 * over it. The fill bar and the slider bar both come from add_bar_at and differ in where they
 * start and what drives the fill. The dial has its own pictures but hands back the same pair of
 * object and fill. Layers are added from back to front, so the order of the calls matters.
 */
#include "content/props/ui/bars.h"

#include "content/props/ui/buttons.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/pictures.h"
#include "engine/ui/canvas.h"

using namespace palette;

namespace {

constexpr Vec2 kTrack{340, 30};
constexpr Vec2 kBelowTop{0, -48};
// Added to the 48 below the edge, this puts the bar's middle 102 above the top of the screen,
// enough to take the badge of radius 34 out of view as well.
constexpr Vec2 kOffScreen{0, 150};

void paint_track(Painter& p) {
    p.rounded_rect(-kTrack.x / 2, -kTrack.y / 2, kTrack.x, kTrack.y, kTrack.y / 2).shadow(5, 13).stroke(kWhite, 13);
    p.fill(vertical(-kTrack.y / 2, kTrack.y / 2, rgb(0xD8BFD8), rgb(0xF0E2EF)));
}

void paint_fill(Painter& p, const Tone& tone) {
    const Vec2 corner = -kTrack / 2.f;
    // The clip gives the fill the track's round ends. The stripes run from 20 to -20, past the
    // bar's 15 on either side, so it also trims their ends flush.
    p.rounded_rect(corner.x, corner.y, kTrack.x, kTrack.y, kTrack.y / 2).clipped([&] {
        p.background(vertical(corner.y, 10, tone.light, tone.mid));
        // Starts at -170 and steps by 34 as far as 136, which makes ten stripes.
        for (float x = corner.x; x < -corner.x; x += 34) p.line({{x, 20}, {x + 22, -20}});
        p.stroke(with_alpha(kWhite, 0.22f), 12);
        p.rounded_rect(corner.x + 8, corner.y + 4, kTrack.x - 16, 7, 3.5f).fill(with_alpha(kWhite, 0.45f));
    });
}

}  // namespace

FillBar add_bar_at(Object& parent, std::string name, Vec2 at, const BarLook& look) {
    Object& bar = add_image(parent, std::move(name), widget_picture(kTrack + Vec2(32, 44), paint_track), at).object();
    Image& fill = add_image(bar, "Fill", widget_picture(kTrack, [=](Painter& p) { paint_fill(p, look.tone); }));
    // As wide as the radius of the round ends, 15, so each cap lies within the border.
    fill.border = {kTrack.y / 2, 0};
    fill.fill_amount = 0;
    add_image(bar, "Badge", button_picture(look.icon, {.diameter = 68}), {-kTrack.x / 2 - 20, 0});
    sway(add_image(bar, "Goal", gold_star_picture(25), {kTrack.x / 2 + 14, 1}).object(), {.degrees = 7});
    return {bar, fill};
}

FillBar add_fill_bar(Object& canvas, std::string name, const BarLook& look) {
    return add_bar_at(add_anchor(canvas, Anchor::kTop, kBelowTop), std::move(name), kOffScreen, look);
}

Slider& add_slider_bar(Object& canvas, std::string name, const BarLook& look) {
    const FillBar bar = add_bar_at(add_anchor(canvas, Anchor::kTop, kBelowTop), std::move(name), {}, look);
    Slider& slider = bar.object.add<Slider>();
    // The slider needs the fill image to show its value. The FillBar only holds references, so it
    // may go when this function returns.
    slider.fill = bar.fill;
    return slider;
}

FillBar add_timer_dial(Object& canvas, std::string name, const Tone& tone) {
    const TexturePtr casing = widget_picture({140, 150}, [=](Painter& p) {
        // The bells are painted first so that the case covers their inner sides.
        p.circle(-32, -42, 16).circle(32, -42, 16).shadow().stroke(kWhite, 9).fill(kGold.mid);
        p.circle(0, 0, 50).shadow(5, 12).stroke(kWhite, 9).fill(vertical(-50, 50, kPink.light, kPink.mid));
        p.circle(0, 0, 41).fill(kCream);
    });
    const TexturePtr dial = widget_picture({78, 78}, [=](Painter& p) {
        p.circle(0, 0, 38).fill(radial({0, 0}, 8, 38, lighter(tone.light, 0.3f), tone.light));
    });
    // The marks are a picture of their own, laid over the fill, so they stay visible however full
    // the dial is.
    const TexturePtr marks = widget_picture({80, 80}, [=](Painter& p) {
        // Turns the same dot by 30 degrees each time, 34 from the middle and so inside the dial's
        // 38. The twelve dots gather in one path for the single fill below.
        for (int hour = 0; hour < 12; ++hour) p.placed(0, 0, 1, hour * 30, [&] { p.circle(0, -34, 1.8f); });
        p.fill(tone.dark).face(0, -2, 0.4f);
    });
    Object& timer = add_image(add_anchor(canvas, Anchor::kTop, {0, -74}), std::move(name), casing).object();
    Image& fill = add_image(timer, "Fill", dial);
    fill.fill = Image::Fill::Clockwise;
    fill.fill_amount = 0;
    add_image(timer, "Marks", marks);
    return {timer, fill};
}
