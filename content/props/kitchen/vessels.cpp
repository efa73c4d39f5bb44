/*
 * Builds each vessel from turned profiles at a fixed drawing size, then applies the radius or
 * height asked for as one scale at the end. Both bowls share two profiles, and bowl_inner_radius
 * reads the inner one, so a change to that moves the fillings along with the wall. The pouring
 * points of the jug and the cup are plain numbers that have to be kept in step with the shapes by
 * hand.
 */
#include "content/props/kitchen/vessels.h"

#include <cmath>

#include "content/art/painter.h"

namespace {

const Profile kBowlOutside{{.42, .04}, {.78, .07}, {.97, .35}, {.99, .68}, {.96, .8}};
// Runs from the rim down to the middle and never rises; the search in bowl_inner_radius depends on
// that order.
const Profile kBowlInside{{.91, .8}, {.92, .62}, {.88, .36}, {.68, kBowlFloor}, {.3, kBowlFloor}, {0, kBowlFloor}};

TexturePtr bowl_pattern(Tint color) {
    return paint(1536, 192, [=](Painter& p) {
        p.background(vertical(0, 192, color.paler(.12), color.deeper(.15)));
        for (int row = 0; row < 4; row++)
            for (int i = 0; i <= 18; i++) {
                // Columns are 1536 / 18 = 85.3 apart, and odd rows shift by half of that. In even
                // rows i = 0 and i = 18 draw the two halves of one dot, which meet where the strip
                // closes.
                const float x = (i + row % 2 * .5f) * 1536 / 18;
                if (std::abs(x - 768) > 140) p.oval(x, 50 + row * 36, 11 + row * .8f, 12);
            }
        p.fill(0xFFF6F0);
        p.face(768, 72, 1.5f, rgb(0x5A2038), rgb(0xFF3F70));
    });
}

void paint_cow(Painter& p) {
    // These come before the head, which then covers their inner ends.
    for (float side : {-1, 1}) {
        p.oval(side * 25, -46, 6, 13, side * 20).fill(0xFFD86B);
        p.oval(side * 54, -22, 19, 11, side * -15)
            .fill(0xFFFFFF)
            .oval(side * 55, -22, 11, 6, side * -15)
            .fill(0xFFA9C0);
    }
    p.oval(0, 0, 46, 44).fill(0xFFFFFF).clipped([&] { p.oval(30, -30, 22, 19).fill(0x6B5680); });
    p.oval(0, 24, 39, 23).fill(0xFFB3C7);
    for (float side : {-1, 1}) {
        p.oval(side * 18, -8, 5.5f, 7).fill(0x42284F).circle(side * 18 - 2, -11, 2.2f).fill(0xFFFFFF);
        p.oval(side * 13, 17, 3.5f, 4.5f).fill(0xD9688C);
    }
    p.move_to(-11, 30).curve_to(-5, 37, 5, 37, 11, 30).stroke(0xB5486E, 3);
}

}  // namespace

Model mixing_bowl(float radius, Tint color) {
    Model m(lathe(kBowlOutside, 40), {bowl_pattern(color), .62f});
    m.add(lathe(kBowlInside, 40), {color.paler(.7), .5f});
    m.add(puck(.56, .1, .045, 24), {0xFFF3EA, .6f});
    m.add(ring(.94, .072, 48, 8), at(0, kBowlHeight - .06f, 0), glossy(0xFCF3EC));
    return m.bake({.strength = .5f}).scale(radius);
}

Model small_bowl(float radius, Tint color) {
    Model m(lathe(kBowlOutside, 24, 1), {color, .7f});
    m.add(lathe(kBowlInside, 24, 1), {color.paler(.55), .5f});
    m.add(lathe({{0, 0}, {.56, 0}, {.55, .08}}, 16, 0), color);
    m.add(ring(.94, .065, 24), at(0, kBowlHeight - .06f, 0), glossy(color.paler(.3)));
    return m.bake({.strength = .5f}).scale(radius);
}

float bowl_inner_radius(float radius, float y) {
    static const Profile wall = rounded_profile(kBowlInside);
    // Kept just inside the wall's ends, so that the search starts above the level, stops within
    // the profile and never divides by zero. Heights beyond the bowl get the radius at its floor
    // or rim.
    const float level = std::clamp(y / radius, kBowlFloor + 1e-3f, wall.front().y - 1e-3f);
    size_t i = 1;
    while (wall[i].y > level) i++;
    const float between = (wall[i - 1].y - level) / (wall[i - 1].y - wall[i].y);
    // A hair more, so that a filling's edge sinks into the wall.
    return (glm::mix(wall[i - 1].x, wall[i].x, between) + .012f) * radius;
}

Model plate(float radius, Tint color) {
    const float floor = kPlateFloor;
    return Model(lathe({{0, 0},
                        {.66, 0},
                        {.98, .07},
                        {1.01, .13},
                        {.9, .135},
                        {.78, floor},
                        {.66, floor},
                        {.3, floor},
                        {0, floor}},
                       32, 1),
                 {color, .6f})
        .scale(radius);
}

Model jug(float height, Tint color) {
    const TexturePtr pattern = paint(576, 192, [=](Painter& p) {
        p.background(vertical(0, 192, color.paler(.2), color.deeper(.15)));
        for (int x = 18; x < 576; x += 36) p.circle(x, 160, 5);
        p.rect(0, 24, 576, 7).fill(rgb(0xFFFFFF, .9f));
        p.placed(288, 106, .72f, 0, [&] { paint_cow(p); });
    });
    // Pushes the wall out around the angle -kPi / 2, fully at y = 2 and not at all below 1.35. The
    // outside, the inside and the rim all go through it, so they stay together. At the lip the
    // rim's .68 becomes 1.02, close to the -1 in jug_spout.
    auto spouted = [](float angle, float radius, float y) {
        const float spout = std::exp(-std::pow((angle + kPi / 2) / .42f, 2.f)) * ramp(1.35, 2, y);
        return polar(angle, radius + spout * .34f, y);
    };
    Model m(lathe({{0, 0}, {.6, 0}, {.86, .15}, {.92, .75}, {.66, 1.4}, {.6, 1.7}, {.7, 2}}, 32, 2, spouted),
            {pattern, .8f});
    m.add(lathe({{.66, 2}, {.54, 1.7}, {.58, 1.3}, {0, 1.1}}, 32, 1, spouted), color.paler(.7));
    m.add(tube(trace_path(32, [&](float t) { return spouted((t - .5f) * kTau, .68, 2); }), .065, 6, 0), glossy());
    m.add(tube({{.62, 1.55, 0}, {1.05, 1.72, 0}, {1.42, 1.25, 0}, {1.25, .62, 0}, {.88, .5, 0}}, .115, 8),
          glossy(color));
    return m.bake({.on_ground = false}).scale(height / 2.06f);
}

Vec3 jug_spout(float height) { return Vec3(-1, 2, 0) * (height / 2.06f); }

Model cup(float height, Tint color) {
    Model m(lathe({{0, 0}, {.36, 0}, {.5, .12}, {.53, .6}, {.52, .96}}, 24), {color, .7f});
    m.add(lathe({{.46, .96}, {.46, .5}, {.42, .14}, {0, .12}}, 24, 1), color.paler(.7));
    // The ring's top is at .955 + .045 = 1, so the cup is drawn 1 high and `height` is its whole
    // scale.
    m.add(ring(.49, .045), at(0, .955, 0), glossy());
    m.add(tube({{.53, .76, 0}, {.86, .84, 0}, {.9, .36, 0}, {.53, .26, 0}}, .065), glossy(color));
    m.add(cushion(heart_outline(.19), .07, 4), at(0, .52, -.52), 0xFFFFFF);
    return m.bake({.on_ground = false}).scale(height);
}

Vec3 cup_lip(float height) { return Vec3(-.5, 1, 0) * height; }
