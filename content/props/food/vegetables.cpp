/*
 * Builds whole and sliced vegetables at unit size and scales them to the width, length or height
 * asked for. Round slices put a painted face on a common slice shape, while the others are lathed,
 * wrapped or put together from simple solids.
 */
#include "content/props/food/vegetables.h"

#include <cmath>

#include "content/art/painter.h"
#include "content/props/food/fruit.h"

Model tomato(float width) {
    Model m(lathe({{0, 0}, {.32, 0}, {.56, .36}, {.42, .82}, {.12, .82}, {0, .74}}, 20, 2, fluted(5, .02)),
            {0xFA4038, .9f});
    for (int i = 0; i < 5; i++) m.add(leaf(.32, .14, 4), at(0, .79, 0).turn(i * 72).pitch(-62), 0x52B940);
    return m.add(capsule(.035, .2, 5), at(0, .85, 0).roll(10), 0x4DAE45).scale(width);
}

Model tomato_slice(float width) {
    // Painted on the first call and shared by all later ones, so the drawing must not depend on
    // `width`. The five chambers are drawn round the middle of the picture, 72 degrees apart.
    static const TexturePtr face = paint(96, 96, [](Painter& p) {
        p.background(0xFA4A3E);
        for (int i = 0; i < 5; i++)
            p.placed(48, 48, 1, i * 72, [&] {
                p.oval(0, 26, 12, 12).fill(0xFF8A55).oval(-4, 27, 2, 3.5f).oval(4, 27, 2, 3.5f).fill(0xFFE79A);
            });
    });
    return round_slice(face, 0xF0332E, .13).scale(width);
}

Model cucumber_slice(float width) {
    static const TexturePtr face = paint(64, 64, [](Painter& p) {
        p.background(0x4CAF45).circle(32, 32, 29).fill(radial({32, 32}, 14, 29, rgb(0xEEFAC4), rgb(0xBDE880)));
        for (int i = 0; i < 6; i++) p.placed(32, 32, 1, i * 60, [&] { p.oval(0, 12, 2.4f, 5).fill(0xA5D66C); });
    });
    return round_slice(face, 0x3E9E40, .14).scale(width);
}

Model carrot_slice(float width) {
    static const TexturePtr face =
        paint(64, 64, [](Painter& p) { p.background(0xFF9330).star(32, 32, 16, .78f, 8).fill(0xFFBA5E); });
    return round_slice(face, 0xFA8224, .26).scale(width);
}

Model lettuce_leaf(float width) {
    Shape frill = wrap(66, 6, [](float u, float v) {
        // The poles are set to 0 outright: in floats the sine of kPi can come out slightly
        // negative, and a fractional power of that is not a number.
        const float angle = u * kTau, out = v == 0 || v == 1 ? 0 : std::pow(std::sin(v * kPi), .45f);
        // The sixth power keeps the frill near the rim: at v = 1/6 `out` is .73 but its sixth
        // power only .15. The 7 and 11 waves must be whole numbers for the seam to close.
        return polar(angle, out * (.48f + .02f * std::sin(angle * 7)),
                     .04f - .02f * std::cos(v * kPi) + std::pow(out, 6.f) * .028f * std::sin(angle * 11));
    });
    frill.paint([](Vec3 p) { return Tint(0xC4F08A).towards(0x6FD443, ramp(.1, .45, std::hypot(p.x, p.z))); });
    return Model(frill, {Tint(), .45f}).scale(width);
}

Model onion_ring(float width) {
    Model m;
    m.add(ring(.44, .06, 16, 5), at(0, .06, 0), {0xC278D6, .6f})
        .add(ring(.35, .055, 16, 5), at(0, .06, 0), {0xFBEFFF, .6f});
    return m.scale(width);
}

Model pepper_ring(float width, Tint color) {
    return Model(lathe({{.36, 0}, {.46, .02}, {.46, .11}, {.38, .14}, {.32, .08}, {.36, 0}}, 24, 0, fluted(4, .1)),
                 glossy(color))
        .scale(width);
}

Model olive_slice(float width) {
    return Model().add(ring(.33, .17, 10, 5), at().scale(width).move(0, .15, 0), glossy(0x54386B));
}

Model mushroom_slice(float width) {
    const Place lying = at(0, .06, 0).pitch(90);
    const Outline cap = rounded_profile({{0, -.12}, {.55, -.22}, {.42, .3}, {-.42, .3}, {-.55, -.22}, {-.02, -.12}}, 2);
    Model m;
    // The pale flesh is smaller but .02 thicker than the brown cap, so it stands out on both faces
    // and leaves the brown as a border. The stem's thickness differs again, so their faces don't
    // coincide and flicker.
    m.add(slab(cap, .12, .03), lying.move(0, .14, 0), 0xC48F66)
        .add(slab(cap, .14, .02), lying.move(0, .13, 0).scale(.82, .74, 1), 0xFBEBD3);
    return m.add(slab(rounded_outline({.28, .5}, .08), .135, .03), lying.move(0, -.18, 0), 0xFBEBD3).scale(width);
}

Model herb_leaf(float length) {
    return Model().add(leaf(1, .6, 8), at().scale(length).move(0, .06, -.5).pitch(90), {0x45B84A, .5f});
}

Model broccoli(float height) {
    Model m(lathe({{0, 0}, {.15, 0}, {.13, .25}, {.26, .55}}, 8, 0), 0xAEE07A);
    // Ball 0 is the larger crown in the middle, and balls 1 to 5 stand round it, 72 degrees apart.
    for (int i = 0; i < 6; i++)
        m.add(ball(i ? .23 : .28, 7), at(i ? polar(i * kTau / 5, .27, .6) : Vec3(0, .73, 0)),
              dull(i % 2 ? 0x48B548 : 0x5CC652));
    return m.scale(height);
}
