/*
 * Builds a cake, its icing and toppings, and small sweets out of lathed, swept and wrapped shapes.
 * The sweets are mostly modelled at unit size and scaled once at the end, so their inner numbers
 * are fractions of the given width, height or length. The tier and its glaze are a pair that share
 * one shoulder rule, and the glaze first lays out a hem of uneven drips. Strewing picks points on
 * a placed surface by area and adds a sprinkle at each.
 */
#include "content/props/food/sweets.h"

#include <cmath>

#include "content/art/painter.h"

namespace {

// cake_tier and drip_glaze must both use this, or the icing would not fit the cake. With radius 1
// and height .5 it gives min(.12, .15) = .12.
float shoulder_of(float radius, float height) { return std::min(radius * .12f, height * .3f); }

// (angle, depth below the top) round a hem of half-circles, a drip and a gap in turn.
std::vector<Vec2> drip_hem(float radius, float shoulder, float drop, int drips) {
    constexpr int kArcSteps = 4;
    // The widths below are in loose units. An average drip and gap take 2 * (.95 + 1.575) + .2 =
    // 5.25 of them, so `unit` is roughly one of these in real length.
    const float unit = kTau * radius / drips / 5.2f;
    Dice dice(drips);
    std::vector<Vec2> hem;
    float along = 0;
    auto arc = [&](float half_width, float depth, float bulge) {
        for (int i = 0; i <= kArcSteps; i++) {
            float angle = .15f + (kPi - .3f) * i / kArcSteps;
            // The middle of an arc lies exactly at `depth`, and `bulge` shifts its ends: a
            // negative one hangs as a drip, a positive one arches as a gap.
            hem.push_back({along + half_width * (1 - std::cos(angle)), depth + bulge * (1 - std::sin(angle))});
        }
        along += 2 * half_width + .1f;
    };
    for (int i = 0; i < drips; i++) {
        const float drip = dice(.8, 1.1), gap = dice(1.35, 1.8), gap_depth = shoulder * dice(1.25, 1.5);
        const float length = drop * (i % 2 ? dice(.8, 1) : dice(.55, .7));
        // Limits the bulges so that a drip's ends are at least as deep as those of the gap after
        // it. A drip shorter than `gap_depth` gets roundness 0 and is lost in a flat hem.
        const float roundness = std::min(unit, std::max(length - gap_depth, 0.f) / (drip + gap * .8f));
        arc(drip, std::max(length, gap_depth), -drip * roundness);
        arc(gap, gap_depth, gap * roundness * .8f);
    }
    // The random widths have no fixed sum, so dividing by the total makes the hem span exactly one
    // turn.
    for (Vec2& point : hem) point.x = point.x / along * kTau - kPi;
    return hem;
}

}  // namespace

Shape swirl_shape(int steps, int sides) {
    const Path coil = trace_path(steps, [](float t) {
        // The first fifth of the coil stays level as a base, then it climbs and narrows. The power
        // of 14 acts only near the end and pulls up the tip.
        const float rise = std::max(0.f, t - .2f) / .8f;
        const float radius = .6f * (1 - std::pow(rise, 1.1f)) * (.35f + .65f * ramp(0, .1, t));
        return polar(t * 3.1f * kTau + 3.4f, radius,
                     .3f + 1.08f * rise * ramp(-.25, .3, rise) + .3f * std::pow(t, 14.f));
    });
    Shape cream = sweep(coil, sides, [](float t, float angle) {
        return (.35f - .09f * t) * std::sqrt(std::min(1.f, t * 25)) * std::pow(std::min(1.f, (1 - t) * 10), .7f) *
               (1 + .13f * std::cos(6 * angle));
    });
    for (Vertex& vertex : cream.vertices) vertex.openness = .88f + .12f * std::cos(6 * kTau * vertex.uv.x);
    return cream;
}

Model cream_rosette(float width, Tint color) {
    Shape star = lathe({{.7, 0}, {1.08, .3}, {.9, .8}, {.36, 1.2}, {.12, 1.5}, {0, 1.75}}, 24, 1, fluted(8, .15, 1.15));
    // Each row has 25 vertices, the last closing the circle, and 24 sides over 8 flutes give 3
    // columns a flute. Every third column stays light, so 25 and 3 must change with the lathe's
    // arguments.
    for (size_t i = 0; i < star.vertices.size(); i++)
        star.vertices[i].openness = (i % 25 % 3 ? .78f : 1) * (.75f + .25f * ramp(0, .5, star.vertices[i].position.y));
    return Model(star, {color, .35f}).scale(width / 2.2f);
}

Model sprinkle(float length, Tint color) {
    static const Shape rod = capsule(.16, 1, 5);
    return Model().add(rod, at().roll(90).scale(length), {color, .5f});
}

Model sugar_pearl(float width, Tint color) {
    return Model().add(ball(width / 2, 9), at(0, width / 2, 0), glossy(color));
}

Model candy_star(float width, Tint color) {
    return Model(cushion(star_outline(.52), .36), glossy(color)).ground().scale(width);
}

Model candy_heart(float width, Tint color) {
    return Model(cushion(heart_outline(.5), .4), glossy(color)).ground().scale(width);
}

Model macaron(float width, Tint color) {
    Model m;
    const Shape shell = lathe({{.4, .05}, {.52, .07}, {.5, .13}, {.46, .14}, {.48, .22}, {.34, .31}, {0, .32}}, 18, 1);
    // The shell starts .05 above its own origin, so the two halves leave a slit of .1 round y =
    // .32 for the cream, and the flipped one reaches down to 0.
    for (float flip : {0, 180}) m.add(shell, at(0, .32, 0).pitch(flip), {color, .25f});
    return m.add(ring(.39, .075, 18), at(0, .32, 0), 0xFFF8EE).scale(width);
}

Model cookie(float width) {
    Model m;
    m.add(ball({.5, .13, .5}, 12), at(0, .12, 0), dull(0xEDAE62));
    for (int i = 0; i < 8; i++) {
        const Vec3 chip = sunflower(i, 8, .48);
        m.add(ball(.07, 5), at(chip).move(0, .23f - .42f * glm::dot(chip, chip), 0), 0x7A4028);
    }
    return m.scale(width);
}

Model lollipop(float height, Tint color) {
    Model m;
    m.add(capsule(.025, .6, 6), at(0, .3, 0), 0xFFFFFF);
    for (int strand : {0, 1}) {
        // The strands run half a turn apart, which puts them .21 * .5 / 1.6 = .066 from each
        // other, so the tubes merge into a disc.
        const Path coil = trace_path(26, [&](float t) {
            const float angle = t * 1.6f * kTau + strand * kPi;
            return Vec3(std::cos(angle), std::sin(angle), 0) * (.02f + .21f * t);
        });
        m.add(tube(coil, .045, 5, 0), at(0, .73, 0), glossy(strand ? Tint() : color));
    }
    return m.scale(height);
}

Model candle(float height, Tint stripes) {
    Model m(puck(.07, .7, .025, 12), 0xFFFFFF);
    m.add(sweep(trace_path(42, [](float t) { return polar(t * 3.5f * kTau, .052, .03f + t * .63f); }), 4,
                [](float, float) { return .036f; }),
          stripes);
    m.add(capsule(.012, .1, 4), at(0, .72, 0), 0x6B3A2E);
    m.add(lathe({{0, 0}, {.09, .03}, {.06, .15}, {0, .27}}, 8, 1).fade(.02, 0xFFF6B0, .2, 0xFF9F2E), at(0, .73, 0),
          unlit({}));
    return m.scale(height);
}

Model chocolate_piece(float width, Tint color) {
    Model m;
    m.add(box({1, .2, .8}, .05), at(0, .1, 0), {color, .5f});
    m.add(box({.84, .36, .64}, .09).warp([](Vec3 p) { return p * Vec3(1 - p.y * .6f, 1, 1 - p.y * .7f); }),
          at(0, .26, 0), {color.paler(.06), .6f});
    return m.scale(width);
}

Model chocolate_bar(float length, Tint wrapper) {
    Model m;
    for (int i = 0; i < 4; i++) m.add(chocolate_piece(.25), at(-.38f + i / 2 * .245f, 0, i % 2 * .2f - .1f));
    m.add(box({.1, .135, .44}, .04), at(0, .065, 0), glossy(0xFFE08A));
    m.add(box({.48, .14, .45}, .04), at(.26, .07, 0), {wrapper, .5f});
    m.add(cushion(heart_outline(.11), .02, 4), at(.27, .14, 0).pitch(90), 0xFFFFFF);
    return m.scale(length);
}

Shape cake_tier(float radius, float height, int sides) {
    const float shoulder = shoulder_of(radius, height), flat = radius - shoulder;
    Profile profile{{0, 0}, {radius - shoulder * .3f, 0}};
    // Stops before i = 4, whose height - shoulder is already the first point of the arc below.
    for (int i = 0; i < 4; i++) profile.push_back({radius, shoulder * .3f + (height - shoulder * 1.3f) * i / 4});
    for (int i = 0; i <= 3; i++)
        profile.push_back({flat + shoulder * std::cos(i * kPi / 6), height - shoulder * (1 - std::sin(i * kPi / 6))});
    profile.insert(profile.end(), {{flat * .85f, height}, {flat * .45f, height}, {0, height}});
    return lathe(profile, sides, 0).map_from_above(Vec2(2 * radius));
}

Shape drip_glaze(float radius, float height, float drop, int drips) {
    const float shoulder = shoulder_of(radius, height), thickness = radius * .035f, flat = radius - shoulder;
    const std::vector<Vec2> hem = drip_hem(radius, shoulder, drop, drips);
    const int count = hem.size();
    constexpr int kRows = 7;
    // Rows run from the hem's inner edge to the centre of the top. Rows 2 to 5 bend about the same
    // centre as the tier's shoulder, only `thickness` further out. The hem stays below them
    // because gaps are at least 1.25 shoulders deep.
    Shape glaze = wrap(count, kRows, [&](float u, float v) {
        const Vec2 edge = hem[std::lround(u * count)];
        const int row = std::lround(v * kRows);
        if (row == 0) return polar(edge.x, radius * .99f, height - edge.y - thickness);
        if (row == 1) return polar(edge.x, radius + thickness, height - edge.y);
        if (row == kRows) return Vec3(0, height + thickness, 0);
        if (row == kRows - 1) return polar(edge.x, flat * .75f, height + thickness);
        const float bend = (row - 2) * kPi / 6, reach = shoulder + thickness;
        return polar(edge.x, flat + reach * std::cos(bend), height - shoulder + reach * std::sin(bend));
    });
    // The columns are unevenly spaced, which would streak normals taken from them.
    for (int row = 1; row <= kRows; row++)
        for (int i = 0; i <= count; i++) {
            // Rows 1 and 2 face outwards, 3 and 4 tilt up by 30 and 60 degrees, and the rest face
            // straight up.
            const float bend = std::clamp(row - 2, 0, 3) * kPi / 6;
            glaze.vertices[row * (count + 1) + i].normal = polar(hem[i % count].x, std::cos(bend), std::sin(bend));
        }
    return glaze.map_from_above(Vec2(2 * (radius + thickness)));
}

Tint candy_color(int index) { return palette::kCandy[index % palette::kCandy.size()]; }

void strew_sprinkles(Model& model, const Mesh& surface, const Place& place, int count, float length) {
    const Mesh placed = Model().add(surface, place).merged();
    auto corner = [&](size_t i) -> const Vertex& { return placed.vertices[placed.indices[i]]; };
    // Each triangle catches sprinkles by the area that it shows to the sky.
    std::vector<float> caught;
    float total = 0;
    for (size_t i = 0; i < placed.indices.size(); i += 3) {
        const Vec3 a = corner(i).position;
        // A triangle that faces down adds 0. The clamp also keeps the running total in ascending
        // order, which the binary search needs.
        caught.push_back(total += std::max(0.f, glm::cross(corner(i + 1).position - a, corner(i + 2).position - a).y));
    }
    if (total <= 0) return;
    Dice dice(count);
    for (int n = 0; n < count; n++) {
        // Sprinkle n aims into the nth equal share of the total, which spreads them evenly. With
        // running totals 1, 1, 4 and a count of 4, n = 1 with a draw of .5 aims at 1.5 and finds
        // the third triangle. Drawing only up to .99 keeps the aim below the total.
        const size_t i = 3 * (std::ranges::lower_bound(caught, total * (n + dice(0, .99)) / count) - caught.begin());
        const Vec3 edge = glm::mix(corner(i + 1).position, corner(i + 2).position, dice(0, 1));
        // Without the square root the points would crowd towards corner i, where the triangle is
        // narrow.
        const Vec3 point = glm::mix(corner(i).position, edge, std::sqrt(dice(0, 1)));
        model.add(sprinkle(length, candy_color(n)),
                  at(point).upright(corner(i).normal).move(0, length * .05f, 0).turn(dice(0, 180)));
    }
}
