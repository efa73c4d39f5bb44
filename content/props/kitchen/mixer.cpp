/*
 * Builds a stand mixer whose head and beater tip up together about a hinge on the column. The
 * models are drawn for a height of 1 with the column at -x; `add_stand_mixer` scales them and
 * mirrors x when the column belongs on the right. Head and beater are children of the hinge, so
 * their positions are given relative to it.
 */
#include "content/props/kitchen/mixer.h"

#include "content/art/attach.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/face.h"
#include "engine/tween/tween_component.h"

namespace {

constexpr float kColumn = .56f, kHingeHeight = .68f, kHeadHeight = .81f;

// These two have their column on the left.
Model stand_model(Tint color) {
    const Finish enamel{color, .75f};
    Model m;
    m.add(lathe({{0, 0}, {.5, 0}, {.58, 0}, {.57, .05}, {.5, .05}, {0, .05}}, 28, 1, squared(3, .62)), at(-.19, 0, 0),
          enamel);
    m.add(puck(.25, kMixerBowlSeat, .01), {palette::kCream, .6f});
    m.add(lathe({{.2, .04}, {.16, .12}, {.15, .45}, {.14, kHingeHeight}, {0, kHingeHeight}}, 16, 1, squared(3)),
          at(-kColumn, 0, 0), enamel);
    m.add(capsule(.06, .36, 10), at(-kColumn, kHingeHeight - .04f, 0).pitch(90), glossy(0xFFD04D));
    return m.bake({.strength = .5f}).add_shadow({-.19, 0, 0}, {.8, .55});
}

Model head_model(Tint color) {
    // The profile is drawn upright and laid on its side, so its +y end becomes the free end at +x.
    // Places built on `along` therefore still measure length along y.
    const Place along = at().roll(-90);
    Model m;
    m.add(lathe({{0, -.52}, {.15, -.52}, {.19, -.25}, {.19, .3}, {.17, .52}, {0, .52}}, 20), along, {color, .8f});
    m.add(ring(.18, .018, 20), along.move(0, -.22, 0), glossy(palette::kCream));
    m.add(puck(.08, .06, .025, 14), along.move(0, .49, 0), glossy(0xFFD04D));
    // The head's centre sits at x = -.22, so this socket at +.22 comes out over the origin, right
    // above the beater.
    m.add(puck(.1, .1, .025, 14), at(.22, -.25, 0), glossy(kSteel));
    return m.bake({.strength = .4f, .on_ground = false});
}

Model beater_model() {
    Model m;
    m.add(capsule(.022, .2), at(0, .5, 0), glossy(kSteel)).add(ball(.045, 10), at(0, .44, 0), glossy(0xFFD04D));
    const Shape loop =
        tube({{-.02, .44, 0}, {-.17, .27, 0}, {-.11, .13, 0}, {.11, .13, 0}, {.17, .27, 0}, {.02, .44, 0}}, .012, 5);
    // Each loop has two sides, so three loops 60 degrees apart give six evenly spaced wires.
    for (int i = 0; i < 3; i++) m.add(loop, at().turn(i * 60), glossy(kSteel));
    return m;
}

}  // namespace

MixerParts add_stand_mixer(Object& parent, const Pose& pose, const MixerDesign& design) {
    const float h = design.height, side = design.column_on_left ? 1 : -1;
    const Place sized = at().scale(side * h, h, h);
    // For a height of 2 with the column on the right this is (1.12, 1.36, 0). The head belongs at
    // (.44, 1.62, 0), so its place under the hinge is (-.68, .26, 0).
    const Vec3 hinge_at = sized({-kColumn, kHingeHeight, 0});
    Object& mixer = add_model(parent, "Mixer", pose, stand_model(design.color).transform(sized));
    Object& hinge = mixer.add_child("Hinge", {hinge_at});

    Model head = head_model(design.color);
    head.add(machine_face(.42), at(.13, .005, -.194));
    Object& head_object = add_model(hinge, "Head", {sized({-.22, kHeadHeight, 0}) - hinge_at}, head.transform(sized));

    // Taking the hinge's position away puts the beater's origin back on the mixer's, so its model
    // can count heights from the ground. It is symmetrical and needs no mirroring.
    RotationTween& spin = add_spin(add_model(hinge, "Beater", {-hinge_at}, beater_model().scale(h)), {0, 360, 0}, .45f);
    spin.disable();
    const PowerSwitch power = add_power_switch(mixer, {sized({-kColumn, .36, -.15})}, .13f * h);
    return {mixer, hinge, head_object, Vec3(1.08, .4, .4) * h, spin, power};
}
