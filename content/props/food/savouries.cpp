/*
 * Assembles burgers, hot dogs, fries and pizza from separate layers that callers can stack. Round
 * and long buns come from the same dome and heel; the long ones pass them through stretched(), and
 * the seeds go through the same mapping to stay on the crust. The pizza layers rely on each
 * other's heights and radii, all given as parts of the pizza's width. Scattered pieces use dice
 * with a fixed seed, so a model looks the same each time it is built.
 */
#include "content/props/food/savouries.h"

#include <array>
#include <cmath>

#include "content/art/painter.h"
#include "content/props/food/fruit.h"

namespace {

constexpr Tint kBunSide = 0xFFD38C, kBunCrown = 0xF09C42;

const Profile kDome{{0, 0}, {.4, 0}, {.51, 0}, {.51, .2}, {.3, .42}, {0, .43}};

Shape dome() { return lathe(kDome, 32).fade(0, kBunSide, .24, kBunCrown); }

Shape heel() {
    return puck(.48, .17, .07, 32).paint([](Vec3 p) { return p.y > .165f ? Tint(0xFFE9BC) : Tint(0xF2AE5E); });
}

// Draws a round bun out into a roll 1 long.
Vec3 stretched(Vec3 p) { return {p.x * .44f + .28f * std::tanh(p.x * 9), p.y, p.z * .44f}; }

// Spreads seeds over the dome and moves each with `reshaped`, which has to be the warp that the
// crust itself went through. The seeds keep their own size and shape, since only their positions
// are mapped.
void add_seeds(Model& m, int count, const std::function<Vec3(Vec3)>& reshaped, float size) {
    const Profile crust = rounded_profile(kDome, 5);
    const Shape seed = ball(Vec3(1, .4, .55) * size, 6);
    Dice dice(9);
    for (int i = 0; i < count; i++) {
        const Vec3 spot = sunflower(i, count, .47);
        // The profile runs from foot to crown, so the search goes backwards to meet the top
        // surface before the flat base. The spread of .47 must stay below the crust's widest
        // radius: if no point is wide enough, the result is rend(), which must not be
        // dereferenced.
        const Vec2 under =
            *std::find_if(crust.rbegin(), crust.rend(), [&](Vec2 p) { return p.x >= glm::length(spot); });
        const Vec3 point = reshaped(spot + kUp * under.y);
        m.add(seed, at(point).upright(point * Vec3(.5, 1, 1)).turn(dice(0, 180)), 0xFFF6DC);
    }
}

// A short strand that bows sideways by `curl` and arches a little off the surface. Three sides and three
// segments keep a pizza's worth of them cheap; the open ends are too thin to see.
Shape cheese_shred(float length, float curl) {
    const Path path = trace_path(3, [&](float t) {
        const float along = t - .5f;
        // Taking .08, about the mean of along * along, off the bow keeps a curled strand centred
        // on its spot.
        return Vec3(along * length, std::sin(t * kPi) * length * .08f, (along * along - .08f) * curl * length);
    });
    return sweep(path, 3, [&](float t, float) { return length * (t == 0 || t == 1 ? .05f : .1f); });
}

}  // namespace

Model bun_bottom(float width) { return Model(heel(), {Tint(), .2f}).scale(width); }

Model bun_top(float width, int seeds) {
    Model m(dome().map_from_above({1, 1}), {Tint(), .5f});
    add_seeds(
        m, seeds, [](Vec3 p) { return p; }, .032);
    return m.scale(width);
}

Model patty(float width, Tint color) {
    auto lumpy = [](float angle, float radius, float y) {
        return polar(angle,
                     radius * (1 + .018f * std::sin(angle * 11 + y * 42) + .012f * std::sin(angle * 17 - y * 70)), y);
    };
    Model m(lathe({{0, 0}, {.42, 0}, {.5, .015}, {.51, .08}, {.49, .15}, {.42, .16}, {0, .16}}, 48, 1, lumpy),
            {color, .4f});
    // Grill marks. The capsule is first laid on its side and then squashed to .15 of its height,
    // so it barely rises from the patty. The outer two are shorter to stay within the round edge.
    for (float z : {-.2f, 0.f, .2f})
        m.add(capsule(.03, z == 0 ? .76 : .62, 6), at(0, .16, 0).turn(25).move(0, 0, z).scale(1, .15, 1).roll(90),
              color.deeper(.6));
    return m.scale(width);
}

Model cheese_slice(float width) {
    const Shape slice = sheet(14, 14, [](float u, float v) {
        Vec2 p(u - .5f, v - .5f);
        p *= 1 - p.x * p.x * p.y * p.y;
        // Only what lies more than .5 from the centre hangs down, which means the corners. A
        // corner is first pulled in from .5 to .47 on each axis, making it .663 out; it then drops
        // to about -.135 and moves in to .41.
        const float out = glm::length(p), over = std::max(0.f, out - .5f);
        // The test also spares the centre, where out is 0 and the division would give NaN.
        if (over > 0) p *= 1 - over * .5f / out;
        return Vec3(p.x, .02f - over * .95f * ramp(0, .1, over), p.y);
    });
    return Model(slice, Finish(0xFFCB2E, .6f).two_sided()).scale(width);
}

Model sausage(float length, Tint color, bool grill_marks) {
    const Path spine = trace_path(30, [](float t) {
        const float x = -.5f * std::cos(t * kPi);
        return Vec3(x, .1, x * x * .22f - .03f);
    });
    // The ninth power keeps the sausage at nearly full thickness until close to the ends, which
    // then round off bluntly. The max keeps a rounding error from reaching the square root as a
    // negative number.
    Shape skin = sweep(spine, 12, [](float t, float) {
        return .1f * std::sqrt(std::max(0.f, 1 - std::pow(std::abs(std::cos(t * kPi)), 9.f)));
    });
    Model m(skin.fade(0, color.deeper(.3), .2, color), {Tint(), .7f});
    for (int i = 0; i < 4 && grill_marks; i++) {
        const float x = i * .17f - .255f;
        const Path mark = trace_path(4, [&](float t) {
            // The mark runs round the skin from a little behind the top, at -.5, to the front, at
            // 1.1. Its centre line lies .09 from the spine and the tube adds .015, so it stands
            // .005 out. The term in x repeats the bend of the spine above, and the two must change
            // together.
            const float round = t * 1.6f - .5f;
            return Vec3(x + .06f * (t - .5f), .1f + .09f * std::cos(round),
                        x * x * .22f - .03f - .09f * std::sin(round));
        });
        m.add(tube(mark, .015, 4, 0), color.deeper(1));
    }
    return m.scale(length);
}

Model sausage_slice(float width, Tint skin) {
    static const TexturePtr face = paint(64, 64, [](Painter& p) {
        p.background(radial({32, 32}, 12, 32, rgb(0xF7A58A), rgb(0xE8825F)));
        for (int i = 0; i < 12; i++) p.circle(32 + sunflower(i, 12, 26).x, 32 + sunflower(i, 12, 26).z, 2.2f);
        p.fill(0xFFD3BC);
    });
    return round_slice(face, skin, .36).scale(width);
}

Model long_bun_bottom(float length) {
    return Model().add(heel().warp(stretched), at().scale(length).scale(1, .76, 1), {Tint(), .2f});
}

Model long_bun_top(float length) {
    // One mapping for both crust and seeds. Flattening the dome separately would leave the seeds
    // hanging above it.
    auto roll = [](Vec3 p) { return stretched(p) * Vec3(1, .45, 1); };
    Model m(dome().warp(roll), {Tint(), .5f});
    add_seeds(m, 30, roll, .02);
    return m.scale(length);
}

Model french_fry(float length, Tint color) {
    // Built upright around the origin, then rolled on to its side and lifted by .075, its half
    // thickness.
    const Shape stick =
        lathe({{0, -.5}, {.06, -.49}, {.072, -.44}, {.075, 0}, {.072, .44}, {.06, .49}, {0, .5}}, 8, 0, squared(5))
            .paint([&](Vec3 p) { return color.deeper(ramp(.2, .55, std::abs(p.y)) * .6f); });
    return Model().add(stick, at().scale(length).move(0, .075, 0).roll(90), {Tint(), .3f});
}

Model sauce_zigzag(float length, float width, Tint color) {
    const float radius = length * .022f;
    const Path wave = trace_path(40, [&](float t) {
        const float side = std::sin(t * 5 * kTau);
        // The squared term lowers the line at each turn by .15 of the width, so that it drapes
        // over a rounded top. At the middle of the strip the tube just touches y = 0.
        return Vec3((t - .5f) * length, radius - side * side * width * .15f, side * width / 2);
    });
    return Model(tube(wave, radius, 6, 0), glossy(color));
}

Model pizza_base(float width, Tint crust) {
    Shape base = lathe({{0, 0}, {.44, 0}, {.51, .01}, {.5, .08}, {.43, .085}, {.41, .03}, {.3, .03}, {0, .03}}, 40, 1,
                       fluted(7, .008));
    return Model(base.fade(.02, crust.paler(.45), .08, crust).map_from_above({1, 1}), {Tint(), .2f}).scale(width);
}

// Lies .007 above the base's floor. At radius .425 its edge is already inside the rising crust,
// which hides it.
Model pizza_sauce(float pizza_width) {
    return Model().add(disc(.425, 40), at().scale(pizza_width).move(0, .037, 0), {0xEE4630, .5f});
}

Model pizza_cheese(float pizza_width) {
    Shape melt = patch(48, 10, [](float angle, float step) {
        // The sine crowds the rings towards the edge, so the drop of the last one is short and
        // steep. That ring lies at .035, just under the sauce at .037, and leaves no gap. The wavy
        // edge stays between .345 and .395, so a band of sauce shows.
        const float out = std::sin(step * kPi / 2);
        return polar(angle, out * (.37f + out * (.015f * std::sin(angle * 9) + .01f * std::sin(angle * 5))),
                     step == 1 ? .035f : kPizzaTop);
    });
    // Golden towards the crust, where it bakes first, and in blisters over the middle.
    melt.paint([](Vec3 p) {
        // Browning starts at .55 of .38, about .21 from the centre. The stronger of edge and
        // blister wins below, so the two don't add up where they overlap.
        const float edge = ramp(.55f, 1, std::hypot(p.x, p.z) / .38f);
        const float blister = ramp(.05f, .8f, std::sin(p.x * 31) * std::sin(p.z * 27 + 1));
        return Tint(0xFFDF7A).towards(0xF7B347, std::max(edge * .8f, blister)).towards(0xE08A34, blister * .45f);
    });
    return Model(melt, {Tint(), .5f}).scale(pizza_width);
}

Model grated_cheese(float radius, int count, float shred_length, float tumble) {
    struct Kind {
        float length, curl;
        Tint tint;
    };
    static constexpr std::array<Kind, 5> kKinds{{{1, .5f, 0xFFE9A0},
                                                 {.8f, -.8f, 0xFFF2C2},
                                                 {1.15f, .25f, 0xFFDF85},
                                                 {.9f, 1.1f, 0xFAE6A8},
                                                 {.7f, -.35f, 0xFFEDB0}}};
    Model m;
    Dice dice(7);
    // The side of the square that each shred would get if the circle's area were shared out
    // evenly: about .18 for 100 shreds in a radius of 1. Shifting a shred by up to half of that
    // breaks up the sunflower pattern without leaving large holes.
    const float gap = radius * std::sqrt(kPi / count);
    for (int i = 0; i < count; i++) {
        const Kind& kind = kKinds[i % kKinds.size()];
        const float length = shred_length * kind.length;
        // The lift of .05 of the length is close to the strand's half thickness after it is
        // flattened, .1 * .55, so it rests on the surface.
        const Vec3 spot = sunflower(i, count, radius) + Vec3(dice.spread(gap / 2), length * .05f, dice.spread(gap / 2));
        m.add(cheese_shred(length, kind.curl), at(spot).turn(dice(0, 360)).roll(dice.spread(tumble)).scale(1, .55f, 1),
              {kind.tint, .35f});
    }
    return m;
}

Model pepperoni(float width) {
    static const TexturePtr face = paint(64, 64, [](Painter& p) {
        p.background(radial({32, 32}, 18, 32, rgb(0xEE4F42), rgb(0xD0342E)));
        for (int i = 0; i < 9; i++) p.circle(32 + sunflower(i, 9, 25).x, 32 + sunflower(i, 9, 25).z, 2.5f + i % 2);
        p.fill(0xFF9F8A);
    });
    return round_slice(face, 0xC22E2B, .1).scale(width);
}
