/*
 * Models hand tools from simple parts at convenient sizes, then scales each whole model to the
 * asked length or radius. The results are plain models with no objects or moving parts, so placing
 * them is up to the caller.
 */
#include "content/props/kitchen/utensils.h"

#include <cmath>

#include "content/art/painter.h"
#include "content/props/kitchen/cookware.h"

Model whisk(float length, Tint handle) {
    // One wire goes down one side and up the other, so three of them 60 degrees apart look like
    // six evenly spaced ribs.
    const Shape loop = tube({{.05, 1.5, 0},
                             {.2, 1.05, 0},
                             {.56, .45, 0},
                             {.3, .03, 0},
                             {-.3, .03, 0},
                             {-.56, .45, 0},
                             {-.2, 1.05, 0},
                             {-.05, 1.5, 0}},
                            .034, 5);
    Model m;
    for (int i = 0; i < 3; i++) m.add(loop, at().turn(i * 60 + 8), {0xB4C2E4, 1});
    m.add(puck(.155, .24, .05, 12), at(0, 1.38, 0), {0xDCE6F7, 1});
    m.add(lathe({{.15, 1.56}, {.13, 1.8}, {.23, 2.35}, {.17, 2.62}, {0, 2.64}}, 14), glossy(handle));
    m.add(ring(.15, .045, 14), at(0, 1.62, 0), {0xFFD23F, .7f});
    return m.scale(length / 2.64f);
}

Model wooden_spoon(float length, Tint color) {
    Shape scoop = lathe({{0, 0}, {.6, .05}, {1.05, .55}, {.9, .6}, {.55, .28}, {0, .22}}, 14, 1);
    // Painted before the scoop is scaled, so the distances are in its own units: darkest within .4
    // of the middle, the plain colour from .9 outwards.
    scoop.paint([&](Vec3 p) { return color.deeper(.45f * (1 - ramp(.4, .9, std::hypot(p.x, p.z)))); });
    Model m;
    // The scale applies first and the pitch then stands the bowl up, so the z factor of .16
    // becomes its height and makes it an oval.
    m.add(scoop, at(0, .16, .04).pitch(-90).scale(.115, .09, .16), {Tint(), .35f});
    m.add(lathe({{0, .29}, {.024, .3}, {.022, .5}, {.034, .96}, {0, 1}}, 8, 1), color);
    return m.scale(length);
}

Model spatula(float length, Tint blade) {
    Model m;
    m.add(slab(rounded_outline({.22, .32}, .05), .045, .018), at(0, .16, 0), {blade, .5f});
    m.add(capsule(.028, .74), at(0, .63, 0), kBeech);
    return m.scale(length);
}

Model knife(float length, Tint handle) {
    Model m;
    // The outline reaches from -.3 to .3, so raising it by .3 puts the tip at y = 0.
    m.add(slab({{.07, .3}, {-.1, .3}, {-.11, .28}, {-.11, 0}, {-.08, -.15}, {-.02, -.26}, {.05, -.3}, {.07, -.28}},
               .025, .01),
          at(0, .3, 0), glossy(0xDCE6F7));
    m.add(box({.11, .42, .07}, .033, 2), at(.025, .79, 0), {handle, .6f});
    for (float y : {.7f, .86f}) m.add(ball({.018, .018, .04}, 6), at(.025, y, 0), 0xFFFFFF);
    return m.scale(length);
}

Model piping_bag(float length, Tint color) {
    const TexturePtr stripes = paint(128, 256, [=](Painter& p) {
        p.background(color);
        // Each line drops 64 over the picture's width of 128, which is the spacing of the stripes,
        // so they meet where the picture's sides join round the bag.
        for (int y = -64; y < 300; y += 64) p.line({{-16, y - 8}, {144, y + 72}});
        p.stroke(color.paler(.8), 20);
    });
    // Eight gathers that start at y = 1.9 and reach their full 14% at 2.6; the filled part below
    // stays round.
    auto gathered = [](float angle, float radius, float y) {
        return polar(angle, radius * (1 + .14f * ramp(1.9, 2.6, y) * std::cos(angle * 8)), y);
    };
    Model m(lathe({{.15, .35}, {.3, .7}, {.68, 1.6}, {.6, 2.1}, {.13, 2.35}, {.13, 2.45}, {.36, 2.8}, {0, 2.7}}, 24, 2,
                  gathered),
            {stripes, .5f});
    m.add(lathe({{0, 0}, {.08, 0}, {.2, .42}, {.2, .46}}, 24, 0, fluted(8, .09)), {kSteel, 1});
    m.add(ring(.19, .06, 14), at(0, .46, 0), {0xFF6FA0, .6f});
    m.add(ring(.16, .07, 14), at(0, 2.38, 0), {0xFF6FA0, .6f});
    return m.scale(length / 2.76f);
}

Model rolling_pin(float length, Tint handles) {
    // Lays the lathe's y axis along x, raised by the roller's radius so that the pin rests on y =
    // 0.
    const Place axis = at(0, .09, 0).roll(90);
    Model m;
    m.add(puck(.09, .6, .025, 16), axis.move(0, -.3, 0), 0xF7CE94);
    // Rolling by 180 turns the same handle to the other end.
    for (float end : {0, 180})
        m.add(lathe({{.03, .29}, {.028, .34}, {.055, .44}, {.04, .5}, {0, .5}}, 10, 1), axis.roll(end), {handles, .6f});
    return m.scale(length);
}

Model sieve(float radius, Tint color) {
    Finish net = Finish(paint(256, 256,
                              [](Painter& p) {
                                  p.background(rgb(0xEEF4FF, .45f));
                                  for (float i = 4; i < 256; i += 12)
                                      p.line({{i, 0}, {i, 256}}).line({{0, i}, {256, i}});
                                  p.stroke(0xAEBCE0, 3.5f);
                              }),
                        .6f)
                     .two_sided();
    // The net's background is partly clear, which shows only with blending.
    net.material.blend = Blend::Alpha;
    // The picture is laid on from straight above across the full width of 2, so the weave stays
    // square and does not bunch up towards the middle.
    Model m(lathe({{0, 0}, {.5, 0}, {.88, .25}, {.94, .55}}, 24).map_from_above({2, 2}), net);
    // The rim spans .46 to .64 in height and so covers the net's edge at .55.
    m.add(lathe({{.93, .46}, {1, .46}, {1.02, .64}, {.92, .64}, {.92, .46}}, 32, 1), glossy(color));
    m.add(lathe({{.07, 0}, {.07, .3}, {.14, .85}, {.1, 1.05}, {0, 1.06}}, 10, 1),
          at(.97, .56, 0).roll(-84).scale(.65, 1, 1), glossy(color));
    m.add(tube({{-.96, .58, -.16}, {-1.2, .6, -.12}, {-1.2, .6, .12}, {-.96, .58, .16}}, .03, 5, 1), glossy(kSteel));
    return m.scale(radius);
}
