/*
 * Builds small kitchen props and arranges them into clusters that frame a clear space. Most are
 * modelled at a convenient working size and scaled as the last step, so the numbers inside are
 * proportions, not final lengths. `station_dressing` picks a tall and a low prop for each side
 * through two index tables, places them in units of `prop_height` and scales the whole group once.
 * The two cloths instead paint a texture and lay it on a thin flat mesh.
 */
#include "content/props/kitchen/dressing.h"

#include <cmath>

#include "content/art/painter.h"
#include "content/props/food/eggs.h"
#include "content/props/food/fruit.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/kitchen/vessels.h"

namespace {

void fill_jar(Model& m, JarFilling filling) {
    switch (filling) {
        case JarFilling::Sweets:
            // `i / 5` is an integer division that gives the layer, 0 to 2. Each layer turns by
            // half a step, so its sweets lie over the gaps below: sweet 5 is in layer 1, at 5.5
            // fifths of a turn and height .42.
            for (int i = 0; i < 15; i++)
                m.add(ball(.16, 7), at(polar((i + i / 5 * .5f) * kTau / 5, .26, .18f + i / 5 * .24f)),
                      glossy(candy_color(i % 6)));
            break;
        case JarFilling::Cookies:
            for (int i = 0; i < 4; i++) {
                const Place layer = at(0, .14f + i * .19f, 0).roll(i % 2 ? 7 : -6).pitch(-8);
                m.add(ball({.39, .11, .39}, 10), layer, dull(0xEDAE62));
                // Angle 0 points to -z, so the chips show on the front edge only, at -1.1, -.2 and
                // .7 radians, with .45 added on odd cookies.
                for (int chip = 0; chip < 3; chip++)
                    m.add(ball(.055, 4), layer.move(polar(chip * .9f - 1.1f + i % 2 * .45f, .34, .03)), 0x7A4028);
            }
            break;
        case JarFilling::Honey:
            m.add(puck(.43, .7, .08, 16), at(0, .03, 0), {0xFFA726, .7f});
            m.add(cushion(heart_outline(.2), .06, 4), at(0, .42, -.48), 0xFFFFFF);
            break;
    }
}

Model tall_prop(int index) {
    // Index 5 wraps round to the plant, but a negative remainder such as -1 falls to the default.
    switch (index % 5) {
        case 0: return potted_plant(1);
        case 1: return utensil_pot(1);
        case 2: return jar(.75, JarFilling::Cookies, 0x5BC0F8);
        case 3: return carton(.85);
        default: return jar(.75, JarFilling::Sweets, 0xFF7FA5);
    }
}

Model low_prop(int index) {
    switch (index % 5) {
        case 0: return butter_dish(.75);
        case 1: return fruit_bowl(.34);
        case 2: return cup(.36, 0xFF9DB5);
        case 3: return jar(.5, JarFilling::Honey, 0xA27BF5);
        default: return sprinkle_bowl(.27);
    }
}

}  // namespace

Model jar(float height, JarFilling filling, Tint lid) {
    Model m(lathe({{0, 0}, {.46, 0}, {.48, .25}, {.48, .78}, {.36, .93}, {.36, 1}}, 16, 1), glass());
    m.add(puck(.43, .17, .06, 16), at(0, .97, 0), {lid, .6f});
    m.add(ball(.11, 8), at(0, 1.2, 0), {Tint(), .6f});
    fill_jar(m, filling);
    // The knob tops out at 1.2 + .11 = 1.31, so this makes `height` include the lid and knob.
    return m.scale(height / 1.3f);
}

Model potted_plant(float height, Tint pot) {
    Model m(lathe({{0, 0}, {.36, 0}, {.5, .6}, {.58, .62}, {.58, .85}, {.45, .85}, {.43, .7}}, 16, 1), {pot, .4f});
    m.add(disc(.46, 12), at(0, .74, 0), dull(0x8F5A36));
    // Steps of 137 degrees keep the leaves from lining up. The first four are longer and nearly
    // upright, and they set the 1.9 used in the scale.
    for (int i = 0; i < 11; i++)
        m.add(leaf(i < 4 ? 1.25 : .95, .48, 6), at(0, .7, 0).turn(i * 137).pitch(i < 4 ? -8 : -38),
              {i % 2 ? 0x54C463 : 0x83DC6A, .45f});
    return m.bake({.strength = .5f}).scale(height / 1.9f);
}

Model utensil_pot(float height, Tint color) {
    Model m(lathe({{0, 0}, {.52, 0}, {.58, .3}, {.52, .95}, {.58, 1.1}, {.44, 1.1}, {.42, .6}, {0, .6}}, 18, 1),
            {color, .7f});
    m.add(cushion(heart_outline(.22), .08, 4), at(0, .55, -.555), 0xFFFFFF);
    const Model tools[] = {wooden_spoon(1.8), spatula(1.85), wooden_spoon(1.8, 0x5BC0F8)};
    // Read from the left: lean about a point low in the pot, go 1.8 up that leaning axis, then
    // turn over, so that the tool's +y points back down into the pot. The top is near .3 + 1.8 =
    // 2.1, the divisor below.
    for (int i = 0; i < 3; i++) m.add(tools[i], at(0, .3, .06f * i - .06f).roll(19 - i * 19).move(0, 1.8, 0).roll(180));
    return m.bake({.strength = .5f}).scale(height / 2.1f);
}

Model fruit_bowl(float radius, Tint color) {
    Model m = small_bowl(1, color);
    const Model berry = strawberry(.85);
    // The last move comes first for the berry, so it pitches about a point .38 above its origin.
    // The 17 degrees match the .3 radians of the ring.
    for (int i = 0; i < 5; i++)
        m.add(berry, at(polar(i * kTau / 5 + .3f, .5, .86)).turn(i * 72 + 17).pitch(i % 2 ? 55 : -30).move(0, -.38, 0));
    return m.add(berry, at(0, 1.25, 0).roll(-25).pitch(-10).move(0, -.38, 0)).scale(radius);
}

Model sprinkle_bowl(float radius, Tint color) {
    Model m = small_bowl(1, color);
    const Shape heap = ball({.88, .34, .88});
    m.add(heap, at(0, .66, 0), 0xFFC5DA);
    strew_sprinkles(m, heap, at(0, .69, 0).scale(.94, 1, .94), 55, .28);
    return m.scale(radius);
}

Model doily(float radius, Tint checks) {
    const TexturePtr cloth = paint(384, 384, [=](Painter& p) {
        p.gingham(16, palette::kWhite, with_alpha(checks, .4f));
        p.circle(192, 192, 222).stroke(0xFFFFFF, 108);
    });
    // The absolute sine has 24 humps a turn, which scallop the rim between .95 and 1 of the
    // radius; 120 steps give each hump five.
    Shape mat = patch(120, 1, [](float angle, float out) {
        return polar(angle, out * (.95f + .05f * std::abs(std::sin(angle * 12))), .008);
    });
    return Model().add(mat.map_from_above({2, 2}), at().turn(45).scale(radius), flat({}, cloth));
}

Model place_mat(Vec2 size, Tint checks) {
    // The picture takes the proportions of the mat, so the checks stay square: a 3 by 2 mat gets
    // 384 by 256 pixels. `size.y` must not be zero.
    const int height = 256, width = height * size.x / size.y;
    const TexturePtr cloth = paint(width, height, [=](Painter& p) {
        p.gingham(16, palette::kWhite, with_alpha(checks, .4f));
        p.rounded_rect(0, 0, width, height, 30).stroke(0xFFFFFF, 22);
    });
    const float thickness = size.y * .008f;
    return Model().add(slab(rounded_outline(size, size.y * .12f), thickness, thickness / 3),
                       at(0, thickness / 2, 0).pitch(90), flat({}, cloth));
}

Model station_dressing(float clear_width, float prop_height, int variant, DressedSides sides) {
    // Divided by `prop_height` because the final scale multiplies it back. With a clear width of 4
    // and props 2 high, the edge is 1 and the tall prop stands at 1.35, which becomes 2.7.
    const float edge = clear_width / 2 / prop_height;
    Model m;
    for (int right = 0; right < (sides == DressedSides::Both ? 2 : 1); ++right) {
        const float side = right ? 1 : -1;
        m.stand(tall_prop(variant * 2 + right), at(side * (edge + .35f), 0, .3).turn(side * 14));
        m.stand(low_prop(variant * 2 + right), at(side * (edge + .8f), 0, -.3).turn(side * 14));
    }
    return m.scale(prop_height);
}
