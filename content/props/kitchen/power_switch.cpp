/*
 * Builds a round button from a bezel and a separate face, so that the face has a material of its
 * own whose picture can change. Both pictures are painted up front, and the red one is on the face
 * at first.
 */
#include "content/props/kitchen/power_switch.h"

#include "content/art/attach.h"
#include "content/art/painter.h"

namespace {

TexturePtr power_face(const Tone& tone) {
    return paint(128, 128, [=](Painter& p) {
        p.background(vertical(0, 110, tone.light, tone.mid));
        // One path is stroked twice: 21 wide, then 13, which leaves a dark rim of 4 on either
        // side.
        p.arc(64, 68, 30, -52, 232).move_to(64, 28).line_to(64, 62).stroke(tone.dark, 21).stroke(0xFFFFFF, 13);
    });
}

}  // namespace

PowerSwitch add_power_switch(Object& parent, const Pose& pose, float radius) {
    const Place facing = at().pitch(-90).scale(radius);
    const TexturePtr off = power_face(palette::kRed);
    Model bezel, face;
    bezel.add(puck(1, .2, .09), facing, glossy());
    face.add(lathe({{.82, .15}, {.82, .38}, {.55, .44}, {0, .46}}).map_from_above({1.64, 1.64}), facing, {off, .6f});
    Object& object = add_model(parent, "Switch", pose, bezel);
    return {object, attach(object, face).materials[0], power_face(palette::kGreen), off, radius};
}
