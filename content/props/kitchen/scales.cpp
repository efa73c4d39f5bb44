/*
 * Builds kitchen scales whose body, plate and dial are one mesh, with the needle as an object on a
 * tilted axle so that it can turn. The meshes are scaled by the width, so the axle's position has
 * to be scaled too.
 */
#include "content/props/kitchen/scales.h"

#include "content/art/attach.h"
#include "content/art/painter.h"
#include "content/props/kitchen/cookware.h"

namespace {

TexturePtr dial_picture() {
    return paint(192, 192, [](Painter& p) {
        p.background(palette::kCream);
        // Six steps of 40 degrees make 240, the same sweep as the needle's from 120 to -120.
        for (int i = 0; i < 6; i++) p.arc(96, 96, 72, 156 + i * 40, 184 + i * 40).stroke(palette::kCandy[i], 13);
        p.face(96, 140, .62f);
    });
}

}  // namespace

ScalesParts add_scales(Object& parent, const Pose& pose, float width, Tint color) {
    const Vec3 hub{0, .27, -.4};
    const Place dial = at(hub).pitch(-82);
    Model m(lathe({{0, 0}, {.4, 0}, {.47, 0}, {.46, .12}, {.38, .5}, {.25, .5}, {0, .5}}, 28, 1, squared(4, .85)),
            {color, .7f});
    m.add(puck(.1, .1, .01, 12), at(0, .48, 0), glossy(kSteel));
    m.add(puck(.5, .05, .022, 32), at(0, kScalesHeight - .05f, 0), glossy(kSteel.paler(.4)));
    m.add(puck(.23, .08, .01), dial.move(0, -.082, 0), color).add(ring(.22, .025), dial, glossy(0xFFD04D));
    m.bake({.strength = .4f}).add(disc(.21), dial, unlit({}, dial_picture())).add_shadow(Vec3(0), {.7, .62});
    Object& scales = add_model(parent, "Scales", pose, m.scale(width));

    Model needle(ball(.025, 8), glossy(0xFA5550));
    needle.add(lathe({{.018, 0}, {0, .17}}, 6, 0), at(0, 0, -.01), 0xFA5550);
    // The dial's pitch of -82 is 8 short of upright. The axle takes up that tilt, so the needle
    // needs only a z angle to sweep along the dial.
    Object& axle = scales.add_child("Axle", {hub * width, {8, 0, 0}});
    return {scales, add_model(axle, "Needle", {Vec3(0), {0, 0, 120}}, needle.scale(width))};
}
