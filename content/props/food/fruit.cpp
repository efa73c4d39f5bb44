/*
 * Makes whole fruit from lathes and balls, and slices from a painted face on a thin round body.
 * The painted textures are function statics: they are made on the first call and shared by later
 * ones, so they must not depend on arguments. round_slice() gives the slices their form, and
 * apple_profile() is the one outline behind the apple and the candy that coats it.
 */
#include "content/props/food/fruit.h"

#include "content/art/painter.h"

namespace {

Model berry_body() {
    const Profile profile = rounded_profile({{0, 0}, {.16, .02}, {.38, .34}, {.53, .74}, {.38, 1.02}, {0, .97}}, 1);
    static const TexturePtr skin = paint(256, 128, [](Painter& p) {
        p.background(vertical(0, 70, rgb(0xFF5652), rgb(0xF5223F)));
        // In even rows the first and tenth seeds sit on the left and right borders, half of each
        // inside the picture, and join into one seed where the skin meets itself. Odd rows are
        // shifted by half a step.
        for (int row = 0; row < 5; row++)
            for (int i = 0; i <= 9; i++) p.oval((i + row % 2 * .5f) * 256 / 9, 22 + row * 21, 1.9f + row * .25f, 4.2f);
        p.fill(0xFFE79A);
    });
    return Model(lathe(profile, 12, 0), {skin, .85f});
}

TexturePtr citrus_face(Color peel, Color flesh) {
    return paint(128, 128, [=](Painter& p) {
        p.background(peel).circle(64, 64, 57).fill(0xFFF7DE);
        p.circle(64, 64, 51).fill(radial({64, 64}, 8, 51, lighter(flesh, .35f), flesh));
        // Nine segments of 40 degrees fill the circle. The dividing lines reach 52, just past the
        // flesh at 51, so they run into the pale ring.
        for (int i = 0; i < 9; i++)
            p.placed(64, 64, 1, i * 40, [&] {
                p.line({{0, 0}, {0, 52}}).stroke(0xFFF7DE, 4);
                p.oval(12, 34, 2.2f, 7, -20).fill(rgb(0xFFFFFF, .4f));
            });
    });
}

}  // namespace

Model strawberry(float height) {
    Model m = berry_body();
    for (int i = 0; i < 6; i++)
        m.add(leaf(.48, .25, 4), at(0, 1, 0).turn(i * 60 + 10).pitch(-58 - i % 2 * 10), i % 2 ? 0x4DBE45 : 0x6BD34E);
    m.add(capsule(.045, .26, 5), at(0, 1.08, 0).roll(12), 0x4DAE45);
    return m.scale(height / 1.15f);
}

// The body is built with its tip at the origin, so it is turned over and its tip lifted to the
// full height.
Model strawberry_tip(float height) { return berry_body().transform(at(0, height, 0).roll(180).scale(height)); }

Model cherry(float width) {
    Model m(lathe({{0, 0}, {.35, 0}, {.56, .42}, {.42, .92}, {.1, .9}, {0, .8}}, 14), {0xEE1D48, 1});
    m.add(tube({{0, .8, 0}, {0, 1.3, 0}, {.35, 1.6, 0}}, .045, 4), 0x5FA83C);
    return m.scale(width);
}

Model blueberry(float width) {
    Model m;
    m.add(ball({.5, .44, .5}), at(0, .43, 0), {0x6470E0, .6f});
    m.add(lathe({{.17, -.04}, {.19, .06}, {0, 0}}, 10, 0, fluted(5, .22)), at(0, .86, 0), 0x4146A8);
    return m.scale(width);
}

Model raspberry(float width, Tint color) {
    Model m;
    // A darker core that closes the gaps between the drupes.
    m.add(ball({.36, .45, .36}, 6), at(0, .45, 0), color.deeper(.7));
    const Shape drupe = ball(.18, 6);
    for (int row = 0; row < 4; row++) {
        // Drupes in each row from the foot up, with their distance from the axis below. Both
        // tables need an entry for each of the four rows. Half a step of turn per row staggers the
        // drupes.
        const int count[] = {8, 8, 7, 4};
        const float radius[] = {.32, .34, .28, .15};
        for (int i = 0; i < count[row]; i++)
            m.add(drupe, at(polar((i + row * .5f) * kTau / count[row], radius[row], .17f + row * .22f)),
                  {color.paler(row * .04f), .7f});
    }
    return m.scale(width);
}

Model grape(float width, Tint color) {
    Model m;
    m.add(ball({.5, .62, .5}).fade(-.5, color.deeper(.3), .6, color.paler(.2)), at(0, .6, 0), glossy());
    m.add(capsule(.05, .22, 4), at(0, 1.25, 0).roll(-15), 0x7DA845);
    return m.scale(width);
}

// The points run from the dimple at the foot, over the widest part, to the hollow for the stalk.
// candy_coat() picks points by their place in this list, so order and spacing matter as well as
// shape.
Profile apple_profile(int rounding) {
    return rounded_profile({{0, .06}, {.16, -.03}, {.4, .12}, {.54, .52}, {.44, .9}, {.16, .94}, {0, .8}}, rounding);
}

Shape apple_shape(int sides) { return lathe(apple_profile(2), sides, 0); }

Model apple(float width, Tint color) {
    return Model(apple_shape().fade(.3, color.deeper(.2), 1, color.paler(.08)), {Tint(), .75f}).scale(width);
}

Model apple_stalk(float height) {
    Model m(tube({{0, 0, 0}, {0, .55, 0}, {.16, .92, 0}}, .085), 0x8F5A36);
    m.add(leaf(1.15, .6, 8), at(0, .45, 0).roll(58), {0x6BD34E, .45f});
    return m.scale(height);
}

Model round_slice(const TexturePtr& face, Tint skin, float thickness) {
    // Held to .3 of the thickness so that the two bevels can't meet: a slice .05 thick gets .015,
    // one of .1 or more gets .03.
    const float bevel = std::min(.03f, thickness * .3f);
    Model m(lathe({{.5f - bevel, 0}, {.5, bevel}, {.5, thickness - bevel}, {.5f - bevel, thickness}}, 18, 0),
            {skin, .5f});
    // The lathe is open at both ends, and these discs close it. Their radius must match the
    // profile's ends, and the lower one is rolled over to face down.
    const Shape side = disc(.5f - bevel, 18);
    return m.add(side, at(0, thickness, 0), {face, .55f}).add(side, at().roll(180), {face, .55f});
}

Model orange_slice(float width) {
    static const TexturePtr face = citrus_face(rgb(0xFF9420), rgb(0xFFA526));
    return round_slice(face, 0xFF9420, .13).scale(width);
}

Model kiwi_slice(float width) {
    static const TexturePtr face = paint(128, 128, [](Painter& p) {
        p.background(radial({64, 64}, 18, 62, rgb(0xC4EC62), rgb(0x62C234)));
        p.rays(64, 64, 48, 16).fill(rgb(0xEDFFB8, .4f)).oval(64, 64, 17, 19).fill(0xFAFFD6);
        // Sixteen seeds, 22.5 degrees apart, alternate between 26 and 31 from the middle.
        for (int i = 0; i < 16; i++)
            p.placed(64, 64, 1, i * 22.5f, [&] { p.oval(0, 26 + i % 2 * 5, 2.3f, 4.2f).fill(0x4A3028); });
    });
    return round_slice(face, 0xA97E45, .14).scale(width);
}

Model banana_slice(float width) {
    static const TexturePtr face = paint(64, 64, [](Painter& p) {
        p.background(radial({32, 32}, 10, 30, rgb(0xFFE9A0), rgb(0xFFF6CC)));
        p.star(32, 32, 17, .45f, 6).fill(0xF7D983);
        for (int i = 0; i < 6; i++) p.placed(32, 32, 1, i * 60, [&] { p.oval(0, 8, 1.4f, 2.2f).fill(0xA9713F); });
    });
    return round_slice(face, 0xFFE58F, .24).scale(width);
}
