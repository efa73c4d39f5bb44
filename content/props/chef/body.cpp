/*
 * Models the chef piece by piece, every piece around its own joint so that it can be turned there.
 * One table row per look supplies the colours, the hairdo and the extras, and the builders read it
 * through style_of. Whatever sits on the face gets its depth from on_face, which solves the
 * skull's ellipsoid, so changing kSkull moves features, fringe and eyes together. The head is
 * built around the face's centre and shifted to the neck at the end, while the eyes stay relative
 * to that centre.
 */
#include "content/props/chef/body.h"

#include <cmath>

namespace chef {
namespace {

enum class Hairdo { Pigtails, Curls, Bob, Tufts, Buns };

// The table in style_of fills these by position, so reordering fields means reordering every row.
// A row may stop early: the Curls row leaves all three flags false.
struct Style {
    Tint skin, cheeks, hair, trim, trousers;
    Hairdo hairdo;
    bool lashes = false, freckles = false, glasses = false;
};

// The look's number is the row index, so rows must keep the order of ChefLook and there must be
// kChefLooks of them.
const Style& style_of(ChefLook look) {
    static const Style styles[kChefLooks] = {
        {0xFFDABD, 0xFF9A98, 0x9A5433, 0xFF6FA0, 0xFF9DBE, Hairdo::Pigtails, true},
        {0xC98A5E, 0xDB705C, 0x54302E, 0x35AEF2, 0x5B8FE8, Hairdo::Curls},
        {0xFFE0BA, 0xFFA397, 0x46365E, 0x2FC8A5, 0x7FE8CC, Hairdo::Bob, true},
        {0xFFD6BE, 0xFFA08A, 0xF2802E, 0x52C940, 0xFFC94D, Hairdo::Tufts, false, true},
        {0xF2C29E, 0xF58F8A, 0xE2DAF0, 0x9D74F2, 0xBFA0FF, Hairdo::Buns, true, false, true},
    };
    return styles[static_cast<int>(look)];
}

constexpr Vec3 kSkull{1.15, 1, .95};
const Finish kWhites{0xFFFFFF, .15f};

// Finds the front of the skull at x and y; z is negative because the chef faces -z. The point must
// lie within the skull's outline, or the root is of a negative number and gives NaN. A positive
// lift moves it outwards: on_face(0, 0, .13) has z = -.95 - .13 = -1.08. A negative one sinks it
// in.
Vec3 on_face(float x, float y, float lift = 0) {
    return {x, y, -kSkull.z * std::sqrt(1 - x * x / (kSkull.x * kSkull.x) - y * y) - lift};
}

void add_hair(Model& m, const Style& style) {
    const Finish hair{style.hair, .45f};
    // The cap sits .22 behind the skull's centre, so its front ends near z = -.73 and the face,
    // reaching -.95, stays clear.
    m.add(ball({1.25, 1.02, .95}, 20), at(0, .14, .22), hair);
    for (float side : {-1, 1}) {
        // Scaling x by -1 mirrors the whole frame, so one set of numbers serves both halves.
        const Place half = at().scale(side, 1, 1);
        auto parted_fringe = [&] {
            m.add(ball({.55, .25, .24}, 14), half.move(.42, .55, -.62).turn(-22).roll(-22), hair);
            m.add(ball({.45, .25, .24}, 14), half.move(.86, .33, -.42).turn(-50).roll(-54), hair);
        };
        switch (style.hairdo) {
            case Hairdo::Pigtails:
                parted_fringe();
                m.add(ball(.42, 14), half.move(1.42, -.42, .3), hair);
                m.add(ring(.24, .09, 12), half.move(1.24, -.14, .25).roll(40), {style.trim, .6f});
                break;
            case Hairdo::Curls:
                // The curls run from beside the brow to behind the ear, .17 to 1.87 radians,
                // moving outwards and down from height .6 to .3.
                for (int i = 0; i < 6; i++)
                    m.add(ball(.25, 9),
                          half.move(polar(.17f + i * .34f, .84f + i * .06f, .6f - .06f * i) * Vec3(1.05, 1, .88)),
                          hair);
                break;
            case Hairdo::Bob:
                m.add(ball({.38, .8, .66}, 14), half.move(1.02, -.14, .12).roll(6), hair);
                for (int i = 0; i < 3; i++)
                    m.add(ball({.26, .3, .16}, 10),
                          half.move(on_face(.16f + i * .3f, .54f - i * .04f)).turn(-8 - i * 20).pitch(30), hair);
                break;
            case Hairdo::Tufts:
                // These mirror by hand instead of using half, because the roll of -28 is the same
                // on both sides: all six tufts lean one way.
                for (int i = 0; i < 3; i++)
                    m.add(ball({.19, .33, .17}, 10),
                          at(on_face(side * (.16f + i * .33f), .58f - i * i * .05f))
                              .turn(-side * (8 + i * 22))
                              .pitch(28)
                              .roll(-28),
                          hair);
                break;
            case Hairdo::Buns:
                parted_fringe();
                m.add(ball(.36, 12), half.move(1.22, .3, .1), hair);
                break;
        }
    }
}

void add_features(Model& m, const Style& style) {
    const Finish skin{style.skin, .12f};
    for (float side : {-1, 1}) {
        m.add(ball({.17, .22, .13}, 10), at(side * 1.14f, -.15, -.15), skin);
        // The flag is part of the loop condition, so without freckles nothing is added. The odd
        // one drops by .07, giving heights -.33, -.40 and -.33.
        for (int i = 0; i < 3 && style.freckles; i++)
            m.add(ball(.022, 5), at(on_face(side * (.56f + i * .09f), -.33f - i % 2 * .07f)), dull(0xD9783F));
        if (style.glasses)
            m.add(ring(.3, .028, 20, 5), eye_pose(side).matrix() * at(0, 0, -.13).pitch(90).matrix, glossy(style.trim));
    }
    // The bridge is lifted by the same .13 that puts the rims in front of the eyes.
    if (style.glasses) m.add(capsule(.026, .34, 5), at(on_face(0, 0, .13)).roll(90), glossy(style.trim));
    m.add(ball({.085, .062, .07}, 10), at(on_face(0, -.24)), style.skin.towards(style.cheeks, .55));
    // The open mouth: u runs from corner to corner and v from the lower lip to the upper. Both
    // lips meet at y = -.39 in the corners; in the middle they lie at -.66 and -.425.
    m.add(sheet(12, 3,
                [](float u, float v) {
                    const float x = -std::cos(u * kPi);
                    return on_face(x * .24f, glm::mix(-.39f - .27f * std::sin(u * kPi), -.39f - .035f * (1 - x * x), v),
                                   .012);
                }),
          unlit(0xA82C48));
    // The tongue is an ellipse between y = -.645 and -.525, inside the mouth. Its lift of .02 must
    // stay above the mouth's .012, or the two would cross.
    m.add(sheet(10, 2,
                [](float u, float v) {
                    return on_face(-std::cos(u * kPi) * .135f, -.585f + (v * 2 - 1) * .06f * std::sin(u * kPi), .02);
                }),
          unlit(0xFF8A9C));
}

void add_hat(Model& m, Tint band) {
    const Place hat = at(0, .7, .08).roll(-5);
    m.add(puck(.98, .46, .08, 28), hat, kWhites).add(ring(.99, .085, 28), hat.move(0, .1, 0), {band, .5f});
    // Neighbouring puffs are about .61 apart but .52 in radius, so they merge into one billow; the
    // ball above closes the middle.
    for (int i = 0; i < 7; i++) m.add(ball({.52, .46, .52}, 14), hat.move(polar(i * kTau / 7, .7, .76)), kWhites);
    m.add(ball({.8, .52, .8}, 16), hat.move(0, .98, 0), kWhites);
}

}  // namespace

Model head(ChefLook look) {
    const Style& style = style_of(look);
    // Most of the skull's columns go to the face, where the blush needs them.
    Shape skull = wrap(36, 24, [](float u, float v) {
        // Around the front the angle grows at .55 of the even rate and at the back at 1.45, which
        // crowds the columns onto the face.
        const float angle = (u - .5f) * kTau;
        return polar(angle - .45f * std::sin(angle), std::sin(v * kPi), -std::cos(v * kPi)) * kSkull;
    });
    // Blush is full within .06 of a cheek's centre and gone at .29. Taking abs(p.x) paints both
    // cheeks at once, and the factor 1.3 makes the spots wider than tall. The back of the head is
    // plain skin.
    skull.paint([&](Vec3 p) {
        return style.cheeks.towards(
            style.skin, p.z > 0 ? 1 : ramp(.06, .29, std::hypot(std::abs(p.x) - .68f, (p.y + .33f) * 1.3f)));
    });
    Model m(skull, {Tint(), .12f});
    add_hair(m, style);
    add_features(m, style);
    add_hat(m, style.trim);
    return m.bake({.reach = .1f, .strength = .5f, .on_ground = false}).transform(at(kFaceCentre));
}

// The 19 degrees outwards follow the skull's slope at that spot. Both the glasses and the eyes use
// this pose, so they stay aligned.
Pose eye_pose(float side) { return {on_face(side * .43f, -.06, -.02), {0, side * -19, 0}}; }

Model eyes(ChefLook look) {
    Model m;
    for (float side : {-1, 1}) {
        if (style_of(look).lashes)
            m.add(sweep(rounded({on_face(side * .52f, .09, .01), on_face(side * .61f, .07, .02),
                                 on_face(side * .69f, .15, .03)}),
                        5, [](float t, float) { return .03f * (1 - t * .8f); }),
                  unlit(kEyeInk));
        const Place eye = eye_pose(side).matrix();
        m.add(ball({.175, .22, .07}, 18).fade(-.2, 0x9A5A3A, -.02, kEyeInk), eye, unlit({}));
        // The highlights are not mirrored: they fall on the same side of both eyes, as from one
        // light.
        m.add(ball({.068, .072, .02}, 12), eye.move(-.05, .085, -.065), unlit({}));
        m.add(ball({.032, .032, .02}, 8), eye.move(.07, -.08, -.06), unlit({}));
    }
    return m;
}

Model torso(ChefLook look) {
    const Style& style = style_of(look);
    // Flattens the body front to back. Parts placed without it, such as the buttons, carry depths
    // already matched to the flattened chest.
    const Place oval = at().scale(1, 1, .78);
    Model m;
    m.add(lathe({{0, -.12}, {.8, -.12}, {.95, -.05}, {.86, .6}, {.66, 1.35}, {0, 1.5}}, 24), oval, kWhites);
    // The apron spans 2.1 radians around the front. The fourth power is nearly 0 except close to
    // the edges, where it raises the hem from -.32 to -.10 and so rounds the corners. Above y = 0
    // the radius shrinks with the body's taper, keeping the cloth just outside it.
    const Shape apron = sheet(14, 5, [](float u, float v) {
        const float corner = std::pow(std::abs(2 * u - 1), 4.f), y = glm::mix(-.32f + .22f * corner, .42f, v);
        return polar((u - .5f) * 2.1f, .985f - .2f * std::max(y, 0.f), y);
    });
    m.add(apron, oval, dull(style.trim.paler(.15)).two_sided());
    m.add(ring(.88, .06, 24), oval.move(0, .42, 0), style.trim);
    m.add(cushion(heart_outline(.19), .07, 4), at(0, .06, -.77).pitch(6), kWhites);
    m.add(ring(.46, .13, 18, 8), at(0, 1.34, -.04), style.trim).add(ball(.12, 9), at(0, 1.2, -.6), style.trim);
    for (float side : {-1, 1}) {
        m.add(ball({.22, .12, .07}, 9), at(side * .24f, 1.13, -.58).roll(side * -22), style.trim);
        for (int i = 0; i < 2; i++)
            m.add(ball(.065, 7), at(side * .24f, .88f - i * .24f, -.575f - i * .045f), {0xFFC933, .7f});
    }
    return m.bake({.reach = .15f, .strength = .5f, .on_ground = false});
}

Model leg(ChefLook look) {
    const Style& style = style_of(look);
    Model m;
    m.add(capsule(.27, 1.05, 12), at(0, -.38, 0), dull(style.trousers));
    // The shoe starts kHips.y below the joint, which puts its sole on y = 0 when the leg hangs
    // straight.
    return m.add(lathe({{0, 0}, {.9, 0}, {1.1, .4}, {.7, 1.05}, {0, 1.15}}, 14, 1),
                 at(0, -kHips.y, -.12).scale(.31, .32, .44), {style.trim.deeper(.4), .6f});
}

// The length is the .55 to the elbow plus a radius of .23 at each end, so the round ends are
// centred on shoulder and elbow and no gap opens when the arm bends.
Model upper_arm() { return Model().add(capsule(.23, 1.01, 12), at(kElbow / 2.f), kWhites); }

Model forearm(ChefLook look, float side) {
    const Style& style = style_of(look);
    const Finish skin{style.skin, .1f};
    const Place palm = at(0, -.56, 0).scale(side, 1, 1);
    Model m;
    m.add(capsule(.22, .7, 12), at(0, -.12, 0), kWhites).add(ring(.2, .07, 14), at(0, -.36, 0), style.trim);
    m.add(ball({.22, .22, .16}, 12), palm, skin);
    // Four fingers 21 degrees apart and a thumb at 92. Each is turned about the palm before it is
    // moved out, which makes them fan; the mirrored palm puts the thumb on the proper side.
    for (float angle : {-26, -5, 16, 37, 92}) m.add(capsule(.068, .3, 6), palm.roll(-angle + 8).move(0, -.2, 0), skin);
    return m;
}

}  // namespace chef
