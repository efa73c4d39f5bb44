/*
 * Builds a charcoal grill whose coals can be made to glow. `coal_model` is used twice: once in
 * dull colours as part of the body, and once unlit and slightly swollen, as a separate object over
 * the first. The second starts transparent, and its material is returned, so raising the alpha
 * fades the embers in over the cold coals.
 */
#include "content/props/kitchen/grill.h"

#include "content/art/attach.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/face.h"

namespace {

constexpr float kRim = kGrillHeight - .01f, kBed = .24f;

Shape tub(const Profile& profile, int rounding) { return lathe(profile, 36, rounding, squared(6, .7)); }

Model body_model(Tint color) {
    Model m(tub({{0, .07}, {.36, .07}, {.49, .08}, {.5, .2}, {.5, kRim - .02f}}, 1), {color, .7f});
    m.add(tub({{.49, kRim - .04f}, {.53, kRim - .03f}, {.51, kRim + .015f}, {.46, kRim + .01f}, {.46, kBed}}, 1),
          glossy(palette::kCream));
    for (float side : {-1, 1}) {
        // Both sides come from one set of coordinates, mirrored in x, so a foot or handle needs
        // changing only once.
        const Place half = at().scale(side, 1, 1);
        for (float z : {-.22f, .22f}) m.add(tube({{.32, .1, z}, {.38, .025, z * 1.15f}}, .028, 6, 0), half, kIron);
        m.add(tube({{.49, .26, -.12}, {.62, .28, -.12}, {.62, .28, .12}, {.49, .26, .12}}, .022), half,
              glossy(0xFFD04D));
    }
    // The centre lies one bar radius, .008, below `kGrillHeight`, so the tops of the bars are
    // exactly at that height. The outermost two are shorter to suit the rounded corners.
    for (int i = -5; i <= 5; i++)
        m.add(capsule(.008, std::abs(i) == 5 ? .58f : .66f, 5), at(i * .078f, kGrillHeight - .008f, 0).pitch(90),
              glossy(kSteel));
    return m.add(machine_face(.3), at(0, .19, -.354)).add_shadow(Vec3(0), {.74, .56});
}

// The lumps and the bed they lie on; `swell` lifts a second skin just clear of the first.
Model coal_model(const Finish& lump_finish, const Finish& bed_finish, Tint low, Tint high, float swell) {
    Model m(tub({{.47, kBed + swell}, {0, kBed + swell}}, 0), bed_finish);
    const Shape lump = ball(Vec3(.06, .045, .052) + swell, 6).fade(-.005, low, .045, high);
    // The ember skin fits only if both calls scatter the lumps alike, so the draws and their order
    // must not depend on the finishes, the tints or `swell`.
    Dice dice;
    for (int row = -2; row <= 2; row++) {
        // Rows of six and seven alternate, which staggers them by half a step. Row -1 gives the
        // remainder -1, which still counts as true, so it has seven.
        const int count = row % 2 ? 7 : 6;
        for (int i = 0; i < count; i++) {
            const Vec3 place{(i - (count - 1) / 2.f) * .122f + dice.spread(.012), kBed + .015f, row * .122f};
            m.add(lump, at(place).turn(dice(0, 360)).roll(dice.spread(20)), lump_finish);
        }
    }
    return m;
}

}  // namespace

GrillParts add_grill(Object& parent, const Pose& pose, float width, Tint color) {
    Model body = body_model(color);
    body.add(coal_model(dull(), dull(0x3E2A48), 0x463252, 0x6B5A78, 0));
    Object& grill = add_model(parent, "Grill", pose, body.scale(width));
    const Model embers = coal_model(unlit({}), unlit(0xFF7A1E), 0xFFA62E, 0x7A2438, .003).scale(width);
    const MaterialPtr glow = attach(grill.add_child("Embers"), embers).materials[0];
    glow->blend = Blend::Alpha;
    glow->color.a = 0;
    return {grill, glow};
}
