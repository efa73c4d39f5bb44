/*
 * Shapes the round tops of liquids, batters, powder and puddles, and the splash and dough ball. A
 * patch is computed from angle and distance out, mostly at radius 1, and its height falls to 0 at
 * the rim so that it meets the vessel's wall. Waves round the circle use whole multiples of the
 * angle, since otherwise a step would show at the seam.
 */
#include "content/props/food/fillings.h"

#include <cmath>

namespace {

float spiral(float angle, float out) {
    // Two arms, between -1 and 1, faded out at the centre, where they would crowd together, and at
    // the rim, which has to stay level.
    return std::sin(out * 17 + angle * 2) * ramp(0, .25, out) * (1 - ramp(.85, 1, out));
}

Shape batter_shape() {
    return patch(40, 20, [](float angle, float out) {
        return polar(angle, out, .026f * spiral(angle, out) + .05f * (1 - out * out));
    });
}

}  // namespace

Model liquid_surface(float radius, Tint color) {
    Shape top = patch(32, 10, [](float angle, float out) {
        return polar(angle, out, .008f * std::sin(out * 5 * kPi) + .015f * (1 - out * out));
    });
    top.paint([&](Vec3 p) { return color.deeper(.25f * ramp(.6, 1, glm::length(p))); });
    return Model(top, glossy()).scale(radius);
}

Model swirled_batter(float radius, Tint color) {
    Shape top = batter_shape().paint([&](Vec3 p) {
        const float out = glm::length(p);
        // atan2(x, -z) recovers the angle given to polar(), so the shading follows the ridges of
        // the mesh: a crest gets none from the spiral, a trough .2.
        return color.deeper(.25f * ramp(.4, 1, out) + .1f * (1 - spiral(std::atan2(p.x, -p.z), out)));
    });
    return Model(top, {Tint(), .55f}).scale(radius);
}

Model marbled_batter(float radius, Tint color, Tint streak) {
    Shape top = batter_shape().paint(
        [&](Vec3 p) { return color.towards(streak, ramp(0, .8, spiral(std::atan2(p.x, -p.z), glm::length(p)))); });
    return Model(top, {Tint(), .55f}).scale(radius);
}

Model powder_heap(float radius, float height, Tint color) {
    Shape heap = patch(24, 7, [&](float angle, float out) {
        const float lumps = 1 + out * (.05f * std::sin(angle * 5 + out * 6) + .03f * std::sin(angle * 3));
        // A cone with a rounded tip, 1 at the centre and 0 at the rim. Halfway out it is about
        // .59, which the next line turns into .55 of the height.
        const float slope = (std::hypot(1.f, .22f) - std::hypot(out, .22f)) / (std::hypot(1.f, .22f) - .22f);
        return polar(angle, radius * out * lumps * .93f, height * slope * (.8f + .2f * slope));
    });
    // Shaded by hand, since light alone gives white powder no form.
    for (Vertex& vertex : heap.vertices)
        vertex.openness =
            .72f + .28f * vertex.uv.y + .06f * std::sin(vertex.uv.x * kTau * 5 - vertex.uv.y * 6) * (1 - vertex.uv.y);
    return Model(heap, {color, 0});
}

Model puddle(float radius, Tint color) {
    return Model(patch(32, 6,
                       [](float angle, float step) {
                           const float out = std::sin(step * kPi / 2);
                           const float edge =
                               .88f + out * (.08f * std::sin(angle * 4 + 1) + .04f * std::sin(angle * 7));
                           // At the rim the cosine can come out just below 0, and without the max
                           // the square root would be NaN. The edge above ranges from .76 to 1, so
                           // the puddle stays within its radius.
                           return polar(angle, out * edge, .11f * std::sqrt(std::max(0.f, std::cos(step * kPi / 2))));
                       }),
                 glossy(color))
        .scale(radius);
}

Model splash(float radius, Tint color) {
    Model m(wrap(28, 4,
                 [](float u, float v) {
                     // Seven points over 28 columns put each peak and each dip exactly on a
                     // column. The sheet starts and ends at y = 0 and peaks between .24 and .6.
                     const float rise = std::sin(v * kPi) * (.42f + .18f * std::cos(u * kTau * 7));
                     return polar(u * kTau, .72f - .32f * v + rise * .55f, rise);
                 }),
            glossy(color));
    for (int i = 0; i < 5; i++) {
        const float angle = i * 1.3f + .4f;
        m.add(ball({.1, .14, .1}, 6),
              at(polar(angle, 1.1f + i % 2 * .25f, .8f + i % 3 * .2f)).upright(polar(angle, .6, 1)), glossy(color));
    }
    return m.scale(radius);
}

Model dough_ball(float radius, Tint color) {
    return Model(lathe({{0, 0}, {.85, 0}, {1.08, .4}, {.8, 1.05}, {.3, 1.25}, {0, 1.25}}, 24, 2, fluted(3, .025, 1)),
                 {color, .15f})
        .bake()
        .scale(radius);
}
