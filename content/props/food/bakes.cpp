/*
 * Builds baked goods, pancakes and candy-apple parts from lathed profiles, slabs and parametric
 * surfaces. Models are laid out at a width or length of 1 and then scaled, so the literals are
 * fractions of the size asked for. Parts that fit together share figures: glaze and dough use one
 * ring, and the candy coat and its picture use one apple outline and kCoatScale. Changing one of a
 * pair makes them part or sink into each other.
 */
#include "content/props/food/bakes.h"

#include <cmath>

#include "content/props/food/fillings.h"
#include "content/props/food/fruit.h"
#include "content/props/food/sweets.h"

namespace {

constexpr float kDonutRadius = .315f, kDonutTube = .185f;
constexpr float kCoatScale = 1.05f;

}  // namespace

Model cupcake_liner(float width, Tint color) {
    Model m(
        lathe({{0, 0}, {.34, 0}, {.36, .04}, {.395, .16}, {.45, .35}, {.49, .48}, {.48, .5}}, 60, 0, fluted(20, .035)),
        color);
    m.add(lathe({{.475, .5}, {.34, .04}, {0, .03}}, 60, 0, fluted(20, .035)), color.paler(.35));
    return m.scale(width);
}

// The hem starts at .4, below the liner's rim at .5 and inside its wall, so no gap shows; the next
// point, at radius .56, overhangs the rim.
Model cupcake_sponge(float liner_width, Tint color) {
    Shape top = lathe({{.4, .4}, {.56, .49}, {.5, .66}, {.24, .74}, {0, .76}}, 24);
    return Model(top.fade(.45, color.paler(.3), .65, color), dull()).scale(liner_width);
}

Model pancake(float width) {
    const float h = kPancakeThickness;
    Shape cake =
        lathe({{0, 0}, {.4, 0}, {.49, 0}, {.51, h / 2}, {.48, h}, {.4, h}, {.25, h}, {0, h}}, 32, 1, fluted(3, .012));
    cake.paint([](Vec3 p) { return Tint(0xE8993F).towards(0xFFE0A0, ramp(.38, .5, std::hypot(p.x, p.z))); });
    return Model(cake.map_from_above({1, 1}), {Tint(), .2f}).scale(width);
}

Shape donut_shape() {
    return ring(kDonutRadius, kDonutTube, 32, 12)
        .warp([](Vec3 p) { return p + kUp * kDonutTube; })
        .map_from_above({1, 1});
}

Shape donut_glaze_shape() {
    return wrap(56, 11,
                [](float u, float v) {
                    const float angle = u * kTau, across = .5f - .5f * std::cos(v * kPi);
                    // The angle round the dough's tube: 0 points outwards, a quarter turn points
                    // up. The glaze runs from about .36 over the top to about 2.65 on the inner
                    // side. Whole multiples of the angle make the drips close at the seam.
                    const float round = glm::mix(.36f + .19f * std::sin(angle * 8) + .09f * std::sin(angle * 3 + 1),
                                                 2.65f + .14f * std::sin(angle * 5), across);
                    // Both hems lie at .95 of the tube, inside the dough, so the glaze shows no
                    // open edge.
                    const float tube = kDonutTube * (v == 0 || v == 1 ? .95f : 1.11f);
                    return polar(angle, kDonutRadius + tube * std::cos(round), kDonutTube + tube * std::sin(round));
                })
        .map_from_above({1, 1});
}

Model donut(float width, Tint crust) {
    Shape dough = donut_shape().paint(
        [&](Vec3 p) { return crust.towards(0xFFDFA0, .8f - .8f * ramp(.01, .1, std::abs(p.y - .15f))); });
    return Model(dough, {Tint(), .15f}).scale(width);
}

Model glazed_donut(float width, Tint glaze, int sprinkles) {
    Model m = donut(1);
    const Shape icing = donut_glaze_shape();
    m.add(icing, glossy(glaze)).bake({.strength = .5f});
    strew_sprinkles(m, icing, {}, sprinkles, .075);
    return m.scale(width);
}

Model bread_loaf(float length, Tint crust) {
    // Cuts lie where cos(16x) is near 0, at x of about .1 and .29 on either side. The next pair,
    // near .49, falls where the loaf is lower than .29 and stays uncut.
    auto slash = [](Vec3 p) { return (1 - ramp(.15, .6, std::abs(std::cos(p.x * 16)))) * ramp(.29, .38, p.y); };
    Shape loaf = wrap(24, 64, [&](float u, float v) {
        const float along = std::sin((v - .5f) * 2.4f) / std::sin(1.2f);
        // The ends are set to 0 outright: rounding could push the base below 0, and pow would then
        // give NaN.
        const float girth = v > 0 && v < 1 ? std::pow(1 - std::pow(std::abs(along), 3.f), .45f) : 0;
        Vec3 p(along / 2, .17f - .26f * girth * std::cos(u * kTau), .28f * girth * std::sin(u * kTau));
        // Flattens the underside: the lowest point, .17 - .26 = -.09, becomes .0008, while heights
        // above about .0087 stay as they are.
        p.y = std::max(p.y, p.y * .08f + .008f);
        return p - kUp * .02f * slash(p);
    });
    // Painted before the shear, because slash() finds the cuts by x. Adding .02 gives back the
    // height that a full cut took away.
    loaf.paint([&](Vec3 p) {
        return crust.paler(.45).towards(crust.deeper(.25), ramp(.02, .33, p.y)).towards(kCrumb, slash(p + kUp * .02f));
    });
    // Sheared afterwards, so that the slashes slant without cutting across the rows of the mesh.
    loaf.warp([](Vec3 p) { return p + Vec3(p.z * p.y * 1.2f * (1 - 4 * p.x * p.x), 0, 0); });
    return Model(loaf, {Tint(), .3f}).scale(length);
}

Model bread_slice(float width) {
    const Outline edge = rounded_profile({{0, -.45},
                                          {.44, -.47},
                                          {.42, .08},
                                          {.58, .25},
                                          {.36, .5},
                                          {-.36, .5},
                                          {-.58, .25},
                                          {-.42, .08},
                                          {-.44, -.47},
                                          {-.02, -.45}},
                                         2);
    Model m(slab(edge, .13, .03), kCrust);
    m.add(slab(edge, .14, .01), at().scale(.88, .88, 1), dull(0xFFF0C8));
    return m.ground().scale(width);
}

Model candy_coat(float apple_width, Tint color) {
    const Profile skin = apple_profile(5);
    constexpr int kRows = 14;
    const Shape coat = wrap(48, kRows, [&](float u, float v) {
        const float hem = .69f + .022f * std::cos(u * kTau * 8);
        // The index is a fraction of the list of points, so another outline or rounding moves the
        // hem. The last two rows share one point; the final one shrinks to .97 and tucks the edge
        // into the apple.
        const Vec2 point = skin[std::lround(glm::mix(.12f, hem, std::min(1.f, v * kRows / (kRows - 1))) * skin.size())];
        const float thickness = v < 1 ? kCoatScale : .97f;
        return polar((u - .5f) * kTau, point.x * thickness, point.y * thickness);
    });
    return Model(coat, {color, .95f}).add(puddle(.46, color)).scale(apple_width);
}

Model candy_stick(float length, Tint stripes) {
    Model m;
    m.add(capsule(.05, 1), at(0, .5, 0), 0xFFFFFF);
    m.add(tube(trace_path(40, [](float t) { return polar(t * 5 * kTau, .034, .04f + t * .9f); }), .026, 4, 0), stripes);
    return m.scale(length);
}

Model candy_face(float apple_width, TexturePtr picture) {
    Shape front = apple_shape(32).map_from_front({.9, .9});
    for (Vertex& vertex : front.vertices) vertex.uv.y -= .53f;
    std::vector<std::uint32_t> facing;
    // The viewer's side is -z. Triangles that face elsewhere are dropped by their first corner's
    // normal, or the projected picture would show on the back too.
    for (size_t i = 0; i < front.indices.size(); i += 3)
        if (front.vertices[front.indices[i]].normal.z < -.25f)
            facing.insert(facing.end(), &front.indices[i], &front.indices[i] + 3);
    front.indices = facing;
    return Model().add(front, at().scale(apple_width * kCoatScale * 1.008f), decal(std::move(picture)));
}
