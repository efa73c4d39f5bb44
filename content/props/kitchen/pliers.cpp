/*
 * Builds pliers as a pin object with two jaw objects under it, both from the same half, which is
 * mirrored in x for the right one. Lengths are modelled for pliers of length 1 and scaled in the
 * meshes, so the objects themselves keep scale 1.
 */
#include "content/props/kitchen/pliers.h"

#include "content/art/attach.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/face.h"

namespace {

// Both the jaw's tip and the returned bite point use this, so they stay together.
constexpr float kReach = .36f;

// The left jaw, whose handle crosses to the right.
Model half_model(Tint color) {
    const Path jaw = rounded({{-.01, 0, 0}, {-.12, 0, .1}, {-.1, 0, .24}, {-.02, 0, kReach}});
    Model m(sweep(jaw, 8, [](float t, float) { return glm::mix(.06f, .025f, t); }), glossy(kSteel));
    m.add(ball(.026, 8), at(jaw.back()), glossy(kSteel));
    m.add(tube({{0, 0, 0}, {.1, 0, -.12}, {.13, 0, -.22}}, .036, 8, 1), glossy(kSteel));
    return m.add(tube({{.12, 0, -.19}, {.19, 0, -.38}, {.14, 0, -.6}}, .058, 10), glossy(color));
}

}  // namespace

PliersParts add_pliers(Object& parent, const Pose& pose, const PliersDesign& design) {
    Model pin;
    pin.add(puck(.115, .14, .025, 18), at(0, -.07, 0), glossy(0xFFD04D));
    pin.add(machine_face(.19), at(0, .073, 0).pitch(90));
    Object& pliers = add_model(parent, "Pliers", pose, pin.scale(design.length));
    auto add_jaw = [&](std::string name, float side, float shut) -> Object& {
        // The mesh is turned back by the angle that the object's pose adds: with shut = 10, -10
        // and 10 cancel, and the jaw lies as modelled.
        const Place place = at().turn(-shut).scale(side, 1, 1).scale(design.length);
        return add_model(pliers, std::move(name), {Vec3(0), {0, shut, 0}}, half_model(design.color).transform(place));
    };
    return {pliers, add_jaw("LeftJaw", 1, design.left_shut), add_jaw("RightJaw", -1, design.right_shut),
            Vec3(0, 0, kReach * design.length)};
}
