/*
 * Builds a one-burner stove: a body mesh, a hidden flame and a power switch on the front. Sizes
 * are for a width of 1 and are scaled in the meshes, so positions of child objects are multiplied
 * by the width as well. Showing the flame or changing the switch's picture is left to the caller.
 */
#include "content/props/kitchen/stove.h"

#include "content/art/attach.h"
#include "content/props/kitchen/cookware.h"
#include "engine/tween/tween_component.h"

namespace {

constexpr float kHob = .24f;

Model stove_body(Tint color) {
    Model m;
    m.add(box({1, .2, 1}, .06, 2), at(0, .125, 0), {color, .6f});
    m.add(box({.97, .05, .97}, .024), at(0, kHob - .025f, 0), {palette::kCream, .6f});
    for (int i = 0; i < 4; i++) {
        const Place corner = at().turn(45 + i * 90);
        m.add(puck(.06, .05, .02, 8), corner.move(0, 0, .54), kIron);
        // The bars run one tube radius, .018, below the stove's height, so a pan rests on their
        // tops at exactly that height.
        m.add(tube({{0, kHob, .4},
                    {0, kStoveHeight - .018f, .39},
                    {0, kStoveHeight - .018f, .32},
                    {0, kStoveHeight - .018f, .14}},
                   .018, 6, 1),
              corner, {kIron, .5f});
    }
    for (float side : {-1, 1})
        for (float y : {.1f, .15f}) m.add(capsule(.012, .17, 6), at(side * .3f, y, -.5).roll(90), color.paler(.7));
    m.add(ring(.33, .02, 28), at(0, kHob, 0), glossy(kSteel));
    m.add(puck(.2, .04, .015), at(0, kHob, 0), glossy(kSteel))
        .add(puck(.16, .025, .012), at(0, kHob + .035f, 0), kIron);
    return m.bake({.strength = .5f}).add_shadow(Vec3(0), Vec2(.78));
}

// The tongues lick outwards, so that they show round a pan.
Model flame_ring(float turn) {
    const Shape tongue = lathe({{0, 0}, {.06, .03}, {.045, .12}, {0, .22}}, 6, 1).fade(.02, 0xFFF3A0, .18, 0xFF7A2E);
    Model m;
    // Nine tongues 40 degrees apart; a second ring turned by 20 fills the spaces between them.
    for (int i = 0; i < 9; i++)
        m.add(tongue, at().turn(turn + i * 40).move(0, 0, -.25).pitch(-66).scale(1, 1, .6), unlit({}));
    return m;
}

}  // namespace

Object& add_stove_flame(Object& stove, float width) {
    Object& flame = stove.add_child("Flame", {{0, (kHob + .015f) * width, 0}});
    // The two sets swing at different speeds, .17 and .13, so they drift in and out of step and
    // the flicker does not look like one pulse.
    for (int set : {0, 1}) {
        ScaleTween& flicker = add_model(flame, "Tongues", {}, flame_ring(set * 20).scale(width)).add<ScaleTween>();
        flicker.from = {.92, .7, .92};
        flicker.to = {1.08, 1.1, 1.08};
        flicker.duration = set ? .13f : .17f;
        flicker.loop = Loop::PingPong;
    }
    // Hides the parent of both sets, so a caller needs to show just this one object.
    return flame.hide();
}

StoveParts add_stove(Object& parent, const Pose& pose, float width, Tint color) {
    Object& stove = add_model(parent, "Stove", pose, stove_body(color).scale(width));
    const Pose on_front{Vec3(0, .135, -.5) * width, {12, 0, 0}};
    return {stove, add_stove_flame(stove, width), add_power_switch(stove, on_front, .115f * width)};
}
