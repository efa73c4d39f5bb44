/*
 * Builds the furnishings of a party. The stand, balloon, gift, bunch and macaron plate are drawn
 * at fixed proportions and scaled at the end, so the numbers inside them are not in the caller's
 * units. The table, bunting and backdrop are laid out in the caller's sizes, and the table gives
 * its cloth an outline that suits the folds.
 */
#include "content/props/party.h"

#include <cmath>

#include "content/art/painter.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/kitchen/vessels.h"

namespace {

// One repeat of it is two squares each way.
TexturePtr checked_cloth(Tint checks) {
    return repeating(paint(64, 64, [=](Painter& p) { p.gingham(32, palette::kCream, with_alpha(checks, .32f)); }));
}

// A cloth over a top of this outline (x, z), with a wavy skirt and a white hem.
Model table_cloth(const Outline& edge, float height, float check, Tint checks) {
    const Finish cloth = flat({}, checked_cloth(checks));
    const int count = edge.size();
    float perimeter = 0;
    for (int i = 0; i < count; i++) perimeter += glm::distance(edge[i], edge[(i + 1) % count]);
    const float drop = height * .36f;
    // Gives a point of the cloth, from the table's edge at a `down` of 0 to the hem at 1. The fold
    // goes 1, 0, -1, 0 over successive points, so the waves close only if their number is a
    // multiple of four. Points are pushed away from the origin, so the outline has to lie round
    // it.
    auto hang = [&](float u, float down) {
        const Vec2 point = edge[std::lround(u * count) % count];
        const float fold = std::cos(u * count * kPi / 2);
        const Vec2 out = point + glm::normalize(point) * drop * std::sqrt(down) * (.1f + .05f * fold * down);
        return Vec3(out.x, height - drop * down * (1 + .04f * fold), out.y);
    };
    Shape top = wrap(count, 1, [&](float u, float v) { return v < 1 ? hang(u, 0) : Vec3(0, height, 0); });
    // Squaring crowds the rows toward the edge, where sqrt(down) bends the cloth most: v = 0, 1/3,
    // 2/3 and 1 give 1, .44, .11 and 0.
    Shape skirt = wrap(count, 3, [&](float u, float v) { return hang(u, (1 - v) * (1 - v)); });
    for (Vertex& vertex : skirt.vertices) {
        // Whole repeats make the checks join where the skirt closes: a perimeter of 19.2 with
        // checks of .14 gives 68.6, so 69.
        vertex.uv = {vertex.uv.x * std::round(perimeter / check / 2), (vertex.position.y - height) / check / 2};
    }
    Model m(top.map_from_above(Vec2(2 * check)), cloth);
    m.add(skirt, {cloth.material.texture, .05f});
    return m.add(wrap(count, 1, [&](float u, float v) { return hang(u, 1.12f - .12f * v); }), dull());
}

}  // namespace

Model cake_stand(float radius, float height, Tint color) {
    // The foot ends .06 below the top, just inside the plate, whose underside is at -.07. The .02
    // keeps its height positive on a very low stand.
    const float top = height / radius, neck = std::max(top - .06f, .02f);
    auto scalloped = [](float angle, float r, float y) {
        return polar(angle, r + ramp(.85, 1, r) * .02f * std::cos(angle * 24), y);
    };
    Model m;
    m.add(
        lathe({{0, -.07}, {.85, -.07}, {.98, -.04}, {1, .015}, {.95, .03}, {.9, 0}, {.8, 0}, {0, 0}}, 96, 0, scalloped),
        at(0, top, 0), glossy(color));
    m.add(lathe({{0, 0}, {.48, 0}, {.48, .12}, {.34, .18}, {.15, .28}, {.1, .5}, {.13, .76}, {.3, 1}}, 24),
          at().scale(1, neck, 1), glossy(color));
    m.add(ring(.135, std::min(.04f, neck * .15f), 20), at(0, neck * .38f, 0), glossy(0xFFE08A));
    return m.scale(radius);
}

Model balloon(float height, Tint color) {
    Model m(wrap(20, 14,
                 [](float u, float v) {
                     // The body spans y = .06 to 1, so the knot below, which reaches .08, runs
                     // into it without a gap.
                     const float y = -std::cos(v * kPi);
                     return polar((u - .5f) * kTau, .39f * std::sin(v * kPi) * (1 + .15f * y), .53f + y * .47f);
                 }),
            {color, .9f});
    return m.add(lathe({{0, 0}, {.07, 0}, {.015, .08}}, 8, 1), color).scale(height);
}

Model gift(float width, Tint paper, Tint ribbon) {
    Model m;
    m.add(box({1.1, .76, 1.1}, .07), at(0, .38, 0), paper);
    m.add(box({1.22, .22, 1.22}, .07), at(0, .78, 0), paper.paler(.2));
    for (float side : {-1, 1}) {
        m.add(box({.22, .91, 1.26}, .04), at(0, .455, 0).turn(45 + side * 45), {ribbon, .5f});
        m.add(ring(.2, .07, 12), at(side * .22f, 1.06, 0).roll(side * 25).pitch(90).scale(1.15, 1.6, .7),
              {ribbon, .5f});
    }
    return m.scale(width / 1.26f);
}

Model balloon_bunch(float height, Vec3 lift) {
    struct Balloon {
        Vec3 knot;
        float lean;
        Tint color;
    };
    constexpr float kDrawnHeight = 4.6f;
    // Undoes the scale applied at the end, so that `lift` comes out in the caller's units: for a
    // height of 2.3, .1 becomes .2 here and .1 again in the result. The tie does not move with it.
    const Vec3 tie(0, .9, 0), moved = lift * (kDrawnHeight / height);
    Model m;
    m.stand(gift(1.25), at().turn(30));
    for (const Balloon& b :
         {Balloon{{-.55, 2.6, .3}, 14, 0xFF86B0}, {{.6, 2.85, .5}, -12, 0xFFDA5C}, {{.15, 1.7, -.35}, -3, 0x6FD2FA}}) {
        const Vec3 knot = b.knot + moved;
        m.add(balloon(1.8, b.color), at(knot).roll(b.lean));
        m.add(tube({knot, glm::mix(knot, tie, .4f) + Vec3(.1, 0, 0), glm::mix(knot, tie, .7f) - Vec3(.06, 0, 0), tie},
                   .016, 4, 1),
              0xFFFFFF);
    }
    return m.scale(height / kDrawnHeight);
}

Model bunting(Vec3 from, Vec3 to, int flags) {
    const float span = glm::distance(from, to), size = span / flags;
    // The cord sags most at t = .5, by .36 * .25 = .09 of the span.
    auto cord = [&](float t) { return glm::mix(from, to, t) - kUp * (span * .36f * t * (1 - t)); };
    Model m(tube(trace_path(14, cord), size * .028f, 4, 0), 0xFFFFFF);
    const Shape flag = slab({{.42, .3}, {-.42, .3}, {-.44, .25}, {-.03, -.6}, {.03, -.6}, {.44, .25}}, .05, .02);
    for (int i = 0; i < flags; i++) {
        const float t = (i + .5f) / flags;
        const Vec3 along = glm::normalize(cord(t + .01f) - cord(t));
        // The turn and the roll lay the flag's x axis along the cord. The last move is in the
        // flag's own units and brings its upper edge, drawn at .3, onto the cord.
        m.add(flag,
              at(cord(t))
                  .turn(glm::degrees(std::atan2(-along.z, along.x)))
                  .roll(glm::degrees(std::asin(along.y)))
                  .scale(size)
                  .move(0, -.3, 0),
              dull(candy_color(i % 4).paler(.18)));
    }
    return m;
}

Model macaron_plate(float radius) {
    Model m = plate(1.15);
    m.add(macaron(.96, 0xB99AFF), at(-.5, .07, 0)).add(macaron(.96, 0x8FE6B0), at(.5, .07, 0));
    return m.add(macaron(.96, 0xFF9DBE), at(0, .62, 0).roll(6)).bake().scale(radius / 1.15f);
}

Model checked_table(Vec3 size, float check, Tint checks) {
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const Vec2 half(size.x / 2, size.z / 2);
    Outline edge;
    // Each side leaves its far corner to the next one, so no point is doubled. With 24 a side the
    // 96 points suit the cloth's folds, and every corner falls on a crest.
    for (int side = 0; side < 4; side++)
        for (int i = 0; i < 24; i++) edge.push_back(glm::mix(corners[side], corners[(side + 1) % 4], i / 24.f) * half);
    Model m = table_cloth(edge, size.y, check, checks);
    for (Vec2 corner : corners) {
        const Vec2 foot = corner * (half - size.y * .12f);
        m.add(lathe({{.04, 0}, {.05, .3}, {.075, .55}, {.06, .97}}, 8, 1), at(foot.x, 0, foot.y).scale(size.y), kBeech);
    }
    return m.add_shadow(Vec3(0), half * 1.35f);
}

Model party_backdrop(Vec2 size, Tint color) {
    // The picture keeps the wall's proportions up to 4:1, where its width stops at 1600; a wider
    // wall stretches it.
    const float height = 400, width = std::min(height * size.x / size.y, 1600.f);
    const TexturePtr wall = paint(width, height, [=](Painter& p) {
        const Vec2 centre(width / 2, height * .66f);
        p.background(radial(centre, 30, width / 2, color.paler(.75), color));
        p.rays(centre.x, centre.y, width + height, 14)
            .fill(radial(centre, 0, width * .55f, rgb(0xFFFFFF, .3f), rgb(0xFFFFFF, .04f)));
        Dice dice(8);
        for (int i = 0; i < 40; i++) {
            // The braces make the two draws happen from left to right, so the fixed seed always
            // gives the same spots.
            const Vec2 spot{dice(0, width), dice(20, height - 40)};
            (i % 2 ? p.circle(spot.x, spot.y, dice(3, 12)) : p.star(spot.x, spot.y, dice(5, 9)))
                .fill(rgb(0xFFFFFF, dice(.15, .35)));
        }
        for (float x = 0; x < width + 32; x += 32) p.circle(x, height - 16, 16);
        p.fill(0xFFF3FA).rect(0, height - 16, width, 16).fill(0xFFF3FA);
    });
    return Model().add(panel(size.x, size.y), at(0, size.y / 2, 0), unlit({}, wall));
}
