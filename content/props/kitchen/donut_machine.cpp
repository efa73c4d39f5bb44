/*
 * Builds a donut machine whose iced lid swings on a hinge at the back. One mould plate serves
 * twice, facing up in the body and upside down in the lid. The parts are modelled with a radius of
 * 1 and scaled as they are attached, and the caller gets the hinge, the mould positions and the
 * switch.
 */
#include "content/props/kitchen/donut_machine.h"

#include "content/art/attach.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/face.h"

namespace {

constexpr float kPlate = .5f, kSeam = .56f, kMould = .29f;
constexpr int kMoulds = 5;

// Neighbouring moulds are 2 * .56 * sin(36) = .658 apart, just more than the .64 that two outer
// radii of kMould + .03 take. A larger kMould or more moulds would make them overlap.
Vec3 mould_place(int index) { return polar(index * glm::two_pi<float>() / kMoulds, .56f); }

// The hot plate, facing up at y = 0.
Model mould_plate() {
    const Shape mould =
        lathe({{kMould + .03f, 0}, {kMould + .01f, .04}, {kMould - .05f, .006}, {.11, .006}, {.06, .055}, {0, .06}}, 18,
              0)
            .fade(.006, kIron, .045, kSteel);
    Model m(disc(.94, 32), {kIron.paler(.3), .4f});
    for (int i = 0; i < kMoulds; i++) m.add(mould, at(mould_place(i)), {Tint(), .5f});
    return m;
}

Model body_model(Tint color) {
    Model m(lathe({{0, .04}, {.8, .04}, {1, .06}, {1, .3}, {1, kSeam - .04f}}, 32, 1), {color, .75f});
    m.add(ring(.96, .055, 32), at(0, kSeam - .05f, 0), glossy(palette::kCream));
    for (int i = 0; i < 4; i++) m.add(puck(.11, .07, .03, 8), at().turn(45 + i * 90).move(0, 0, .72), kIron);
    m.add(capsule(.1, .8), at(0, kSeam, 1.04).roll(90), glossy(0xFFD04D));
    return m.add(mould_plate(), at(0, kPlate, 0)).add_shadow(Vec3(0), Vec2(1.4));
}

// Iced and sprinkled like a donut. Its underside is on y = 0.
Model lid_model(Tint color) {
    Model m(lathe({{1, .04}, {1, .2}, {.9, .42}, {.5, .46}, {0, .46}}, 32), {color, .8f});
    m.add(ring(.96, .055, 32), at(0, .05, 0), glossy(palette::kCream));
    // With the lid closed this plate is at .56 + .06 = .62 and the lower one at .5. Their centre
    // posts are .06 high, so they meet at the seam.
    m.add(mould_plate(), at(0, .06, 0).roll(180));
    m.add(ring(.24, .11, 18, 8), at(0, .49, 0), 0xF2B263).add(ring(.24, .1, 18, 8), at(0, .525, 0), glossy(0x8A4B32));
    for (int i = 0; i < 12; i++)
        m.add(capsule(.025, .15, 5),
              at(polar(i * .524f, i % 2 ? .52f : .66f, i % 2 ? .455f : .44f)).turn(i * 77).roll(90), candy_color(i));
    for (float side : {-1, 1}) m.add(ball(.09, 8), at().turn(side * 38).move(0, .1, -.98), glossy(0xFFD04D));
    return m.add(machine_face(.6, 1), at(0, .235, -.985).pitch(16));
}

}  // namespace

DonutMachineParts add_donut_machine(Object& parent, const Pose& pose, float radius, Tint color) {
    Object& machine = add_model(parent, "DonutMachine", pose, body_model(color).scale(radius));
    // The frame is turned round, so that a negative angle lifts the lid away from the viewer.
    Object& frame = machine.add_child("HingeFrame", {Vec3(0, kSeam, 1.04) * radius, {0, 180, 0}});
    Object& hinge = frame.add_child("Hinge");
    // The two half turns cancel out, which puts the lid's origin above the machine's centre at .56
    // + .25 = .81. The model is moved down by the same .25, so its underside still rests on the
    // seam.
    Object& lid = add_model(hinge, "Lid", {Vec3(0, .25, 1.04) * radius, {0, 180, 0}},
                            lid_model(color).transform(at().scale(radius).move(0, -.25, 0)));
    std::array<Vec3, kMoulds> moulds;
    // Adds the .006 at which the mould's groove lies above the plate. The positions are in the
    // machine's own frame.
    for (int i = 0; i < kMoulds; i++) moulds[i] = (mould_place(i) + Vec3(0, kPlate + .006f, 0)) * radius;
    const PowerSwitch power = add_power_switch(machine, {Vec3(0, .25, -1) * radius}, .21f * radius);
    return {machine, hinge, lid, Vec3(2, .5, 2) * radius, moulds, power};
}
