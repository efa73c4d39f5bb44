/*
 * Builds food packets and the labels on them. `paint_label` draws a coloured square with an emblem
 * and optional words; `label_picture` makes a texture of it, which `add_label` wraps round the
 * cylindrical bodies and the carton carries on a flat panel. The bag instead paints its label
 * straight into the cloth. The models are drawn at a working size, mostly a height of 1, and
 * scaled at the end, so fixed offsets are proportions.
 */
#include "content/props/kitchen/packets.h"

#include <cmath>

#include "content/art/painter.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/cookware.h"

namespace {

// About 90 across, round the origin.
void paint_emblem(Painter& p, Emblem emblem) {
    const Color light = rgb(0xFFF8DC);
    switch (emblem) {
        case Emblem::Wheat:
            // y grows downwards here. The middle stalk starts at 42 and its top grain ends 66
            // units up, enlarged 1.3 times, so it reaches about -44 and keeps within the 90.
            for (float lean : {-1, 0, 1})
                p.placed(lean * 9, 42, 1.3f, lean * 34, [&] {
                    p.line({{0, 0}, {0, -48}}).stroke(light, 3);
                    for (int i = 0; i < 3; i++) p.oval(-6, -24 - i * 11, 4, 8, -35).oval(6, -24 - i * 11, 4, 8, 35);
                    p.oval(0, -58, 4, 8).fill(light);
                });
            break;
        case Emblem::Cubes:
            // The third number is not a position but the cube's tilt in degrees.
            for (Vec3 cube : {Vec3(-22, 20, -8), Vec3(22, 20, 6), Vec3(0, -19, 12)})
                p.placed(cube.x, cube.y, 1, cube.z,
                         [&] { p.rounded_rect(-18, -18, 36, 36, 8).stroke(0xE3DAF5, 4).fill(0xFFFFFF); });
            break;
        case Emblem::Drop:
            p.move_to(0, -46).curve_to(14, -24, 34, -8, 34, 10).curve_to(32, 52, -32, 52, -34, 10);
            p.curve_to(-34, -8, -14, -24, 0, -46).fill(0xFFFFFF).face(0, 8, .38f);
            break;
        case Emblem::Star: p.star(0, 2, 40).stroke(light, 8).fill(light).face(0, 0, .3f); break;
        case Emblem::Heart: p.heart(0, 2, 44).fill(0xFFFFFF); break;
        case Emblem::Face: p.circle(0, 0, 42).fill(0xFFFFFF).face(0, -4, .52f); break;
        case Emblem::Tomato:
            p.oval(0, 5, 40, 35)
                .stroke(0xFFFFFF, 8)
                .fill(0xFA4038)
                .star(0, -27, 19, .4f)
                .fill(0x52C940)
                .face(0, 6, .4f);
            break;
        case Emblem::Leaf:
            p.move_to(-32, 32)
                .curve_to(-44, -24, 0, -38, 36, -36)
                .curve_to(40, 4, 24, 44, -32, 32)
                .stroke(0xFFFFFF, 7)
                .fill(0x7ADB6A);
            p.line({{-36, 38}, {16, -16}}).stroke(0xFFFFFF, 5);
            break;
    }
}

// A square label on the front of a round body.
void add_label(Model& m, const Label& label, float radius, float y, float size) {
    // The angle is the arc length divided by the radius, which keeps the label square on the
    // curve: .42 on a radius of .24 spans 1.75 radians. The extra 2% of radius keeps the flat
    // strips of the sheet from cutting into the body.
    const Shape sticker = sheet(
        8, 1, [&](float u, float v) { return polar((u - .5f) * size / radius, radius * 1.02f, y + (v - .5f) * size); });
    m.add(sticker, decal(label_picture(label)));
}

void paint_label(Painter& p, const Label& label) {
    p.rounded_rect(8, 8, 176, 176, 42).stroke(0xFFFFFF, 14).fill(label.color);
    // Without words the emblem moves to the centre and grows to about 126 across, still inside the
    // 176 of the square.
    p.placed(96, label.words.empty() ? 96 : 72, label.words.empty() ? 1.4f : 1, 0,
             [&] { paint_emblem(p, label.emblem); });
    if (label.words.empty()) return;
    // Shrinks long words to 150 pixels but never enlarges short ones. A width of 200 at size 50
    // gives 37.5; a width of 100 would give 75 and is held at 50.
    const float size = std::min(50.f, 50 * 150 / Painter::text_width(label.words, 50));
    p.text(label.words, 96, 146, {.size = size, .outline = label.color.deeper(.8)});
}

}  // namespace

TexturePtr label_picture(const Label& label) {
    return paint(192, 192, [=](Painter& p) { paint_label(p, label); });
}

Model bag(float height, const Label& label, Tint stripes, Tint contents) {
    const TexturePtr cloth = paint(768, 256, [=](Painter& p) {
        p.background(0xFFF5E2);
        // 768 is a multiple of 32, so the 24 stripes meet evenly where the cloth closes round the
        // bag. A change of width or spacing should keep that.
        for (int x = 0; x < 768; x += 32) p.rect(x, 0, 13, 256);
        p.fill(with_alpha(stripes, .55f));
        // The label is 192 wide and drawn at .85, so a shift of 82 centres it on 384, the middle
        // of the cloth.
        p.placed(384 - 82, 58, .85f, 0, [&] { paint_label(p, label); });
    });
    // Creases fade in between heights 1.2 and 1.7, and the vertical wave grows with `y`, so the
    // base stays flat on the ground. The factors 9 and 3 are whole numbers, so that the waves join
    // up after a full turn.
    auto crumpled = [square = squared(3, .75)](float angle, float radius, float y) {
        return square(angle, radius * (1 + .035f * std::sin(angle * 9) * ramp(1.2, 1.7, y)),
                      y + .02f * std::sin(angle * 3) * y);
    };
    Model m(lathe({{0, 0}, {.8, 0}, {.98, .25}, {.95, 1}, {.76, 1.5}, {.78, 1.75}}, 36, 2, crumpled), {cloth, .08f});
    // The rolled rim runs through the same `crumpled` function as the cloth, so it follows the
    // creases.
    m.add(tube(trace_path(36, [&](float t) { return crumpled((t - .5f) * kTau, .8, 1.7); }), .125, 6, 0),
          dull(stripes.paler(.55)));
    m.add(powder_heap(.95, .55, contents), at(0, 1.65, 0).scale(1, 1, .75));
    // The heap peaks at 1.65 + .55 = 2.2, which makes `height` include the contents.
    return m.bake({.reach = .16f, .strength = .6f}).scale(height / 2.2f);
}

Model flour_bag(float height) { return bag(height, {"Flour", Emblem::Wheat, 0xFF9A55}); }
Model sugar_bag(float height) { return bag(height, {"Sugar", Emblem::Cubes, 0xFF7FAA}, 0x7CD0FF); }

Model bottle(float height, const Label& label, Tint contents) {
    // The narrow fade from .7 to .78 draws the level of the contents; above it the wall takes on a
    // pale glass tint.
    Model m(lathe({{0, 0}, {.2, 0}, {.24, .04}, {.24, .3}, {.24, .6}, {.1, .76}, {.095, .88}, {.095, .97}}, 20)
                .fade(.7, contents, .78, contents.towards(0xE4F6FF, .85)),
            glossy());
    m.add(ring(.095, .026, 16), at(0, .975, 0), glossy(0xE4F6FF));
    m.add(disc(.09, 12), at(0, .96, 0), contents.deeper(.4));
    add_label(m, label, .24, .32, .42);
    return m.scale(height);
}

Model bottle_cap(float bottle_height, Tint color) {
    // Takes the bottle's height, not its own, so that it fits: the radius of .13 clears the
    // bottle's lip at .095 + .026 = .121.
    return Model(lathe({{0, 0}, {.13, 0}, {.135, .02}, {.135, .1}, {.11, .12}, {0, .12}}, 30, 0, fluted(10, .04)),
                 {color, .6f})
        .scale(bottle_height);
}

Model squeeze_bottle(float height, const Label& label, Tint color) {
    Model m(lathe({{0, 0}, {.18, 0}, {.22, .04}, {.22, .3}, {.22, .62}, {.13, .7}}, 20), {color, .7f});
    m.add(puck(.15, .1, .025, 16), at(0, .68, 0), {Tint(), .6f});
    m.add(lathe({{.08, .77}, {.045, .86}, {.025, 1}, {0, 1}}, 10, 1), {color, .7f});
    add_label(m, label, .22, .32, .38);
    return m.bake({.on_ground = false}).scale(height);
}

Model carton(float height, const Label& label) {
    Model m;
    m.add(box({.5, .74, .44}, .035), at(0, .37, 0), 0xFFFFFF);
    m.add(box({.51, .13, .45}, .035), at(0, .065, 0), label.color);
    m.add(slab({{.26, -.06}, {.03, .17}, {-.03, .17}, {-.26, -.06}, {-.24, -.08}, {.24, -.08}}, .45, .02),
          at(0, .78, 0), label.color);
    m.add(box({.04, .1, .45}, .018), at(0, .955, 0), label.color.paler(.3));
    // Tilted 45 degrees to -x, the spout's .09 length ends near (-.204, .894). `carton_spout`
    // repeats that point as rounded numbers, so move both together.
    m.add(lathe({{.07, 0}, {.07, .09}, {.05, .09}, {.05, .03}, {0, .03}}, 12, 0), at(-.14, .83, 0).roll(45), 0xFFFFFF);
    // Lies .004 in front of the carton, and above the coloured band, which sticks out further.
    m.add(panel(.46, .46), at(0, .42, -.224), decal(label_picture(label)));
    return m.scale(height);
}

Vec3 carton_spout(float height) { return Vec3(-.2, .89, 0) * height; }

Model shaker(float height, const Label& label, Tint contents) {
    Model m(
        lathe({{0, 0}, {.26, 0}, {.31, .05}, {.3, .35}, {.29, .62}, {.24, .74}}, 20).fade(.58, contents, .66, 0xDDF2FF),
        glossy());
    m.add(lathe({{.24, .7}, {.28, .71}, {.28, .84}, {.17, 1}, {0, 1}}, 20), glossy(label.color.paler(.2)));
    // The first hole is in the middle, and the other six are spaced round it at kTau / 6.
    for (int i = 0; i < 7; i++)
        m.add(ball({.026, .012, .026}, 5), at(i ? polar(i * kTau / 6, .11, .987) : Vec3(0, 1, 0)),
              dull(palette::kPlum));
    add_label(m, label, .3, .34, .46);
    return m.scale(height);
}

Model tin(float height, const Label& label, Tint contents) {
    Model m(lathe({{0, 0}, {.36, 0}, {.38, .04}, {.38, .96}, {.34, .96}, {.34, .8}}, 24, 0),
            {label.color.paler(.45), .6f});
    // Each ring is centred its own thickness from an end, so the tin spans exactly 0 to 1.
    for (float y : {.035f, .965f}) m.add(ring(.37, .035), at(0, y, 0), glossy(kSteel));
    // The body is open at the top; the heap's edge at .37 lies within the wall, between .34 and
    // .38, and so covers the inside.
    m.add(powder_heap(.37, .18, contents), at(0, .84, 0));
    add_label(m, label, .38, .5, .68);
    return m.scale(height);
}

Model spray_can(float height, const Label& label) {
    Model m(puck(.2, .74, .03, 20), {label.color.paler(.4), .7f});
    // The shoulder starts at .71, below the body's top at .74, so that no gap shows between them.
    m.add(lathe({{.2, .71}, {.21, .76}, {.14, .85}, {0, .88}}, 20, 1), glossy(kSteel));
    m.add(puck(.065, .14, .025, 12), at(0, .86, 0), {label.color, .6f});
    m.add(capsule(.025, .08, 6), at(-.07, .94, 0).roll(90), 0xFFFFFF);
    add_label(m, label, .2, .38, .38);
    return m.scale(height);
}
