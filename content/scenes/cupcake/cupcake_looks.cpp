/*
 * Builds the models for a cupcake's layers and for its tin out of simple shapes and the shared
 * food props. The lists are each in a fixed order: cups.cpp walks the same list for the side bar
 * and for the variants on each cup, so that a picked item and what appears share an index. Sizes
 * follow the cup's width where a part must fit the cup.
 */
#include "content/scenes/cupcake/cupcake_looks.h"

#include "content/props/food/bakes.h"
#include "content/props/food/fruit.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/cookware.h"

namespace {

Model dotted_liner(Tint color, Tint dots) {
    Model m = cupcake_liner(kCupWidth, color);
    for (int i = 0; i < 14; ++i) {
        const float y = i % 2 ? .17f : .35f, angle = i * kTau / 14;
        // The radius grows with height as the paper flares: dots at .35 sit .4545 out and those at
        // .17 sit .4059 out, before scaling by the cup's width. The slight downward tilt below
        // lays each flattened dot against that slope.
        const Vec3 spot = polar(angle, .36f + .27f * y, y) * kCupWidth;
        m.add(ball({.017, .007, .017}, 6), at(spot).upright(polar(angle, 1, -.25f)), dots);
    }
    return m;
}

Model cream(Tint color, int sprinkles) {
    const Shape swirl = swirl_shape();
    // Dividing by 1.4 brings a swirl of that height to kCreamHeight. The sprinkles are strewn with
    // this same place, so they land on the scaled surface.
    const Place place = at().scale(kCupWidth * .5f, kCreamHeight / 1.4f, kCupWidth * .5f);
    Model m = Model().add(swirl, place, {color, .35f}).bake();
    strew_sprinkles(m, swirl, place, sprinkles, .04f);
    return m;
}

Model on_pick(const Model& top) {
    return Model().add(capsule(.008, .24, 5), at(0, .12, 0), 0xFFF3D6).add(top, at(0, .22, 0));
}

}  // namespace

std::vector<Model> cupcake_liners() {
    return {dotted_liner(0xFF7FA5, 0xFFFFFF),   cupcake_liner(kCupWidth, 0x5FC6FA), cupcake_liner(kCupWidth, 0xFFD04D),
            dotted_liner(0x7EDC6A, 0xFFFFFF),   dotted_liner(0xB08CFF, 0xFFE566),   cupcake_liner(kCupWidth, 0xFF9A4D),
            cupcake_liner(kCupWidth, 0x5FDCC8), dotted_liner(0xF9575F, 0xFFFFFF)};
}

std::vector<Model> cupcake_creams() {
    return {cream(0xFFA9C6, 26), cream(kWhippedCream, 26), cream(0x9A5A38, 0),  cream(0x9BE8CF, 0),
            cream(0xFFE680, 0),  cream(0xC7ABFF, 26),      cream(0x94D8FF, 26), cream(0xFFB97A, 0)};
}

std::vector<Model> cupcake_fruits() {
    Model berries;
    for (int i = 0; i < 3; ++i) berries.add(blueberry(.075), at(polar(i * kTau / 3, .04f)));
    berries.add(blueberry(.075), at(0, .05, 0));
    auto upright = [](const Model& slice) { return Model().add(slice, at(0, .06, 0).pitch(-72)); };
    return {cherry(.12), strawberry_tip(.16), berries, upright(orange_slice(.19)), upright(kiwi_slice(.18))};
}

// With fewer toppers than cups, the hints in cups.cpp wrap around: the fourth cup is offered the
// first topper again.
std::vector<Model> cupcake_decorations() {
    return {on_pick(candy_star(.19)), on_pick(candy_heart(.18)), candle(.36, 0x4CC9F0)};
}

Model cupcake_tray(const std::vector<Vec3>& places) {
    Model m = tray({1.36, .08, .94}, 0xCDBBFF);
    for (Vec3 place : places) {
        // Ring and disc are raised by different amounts so that they do not flicker against the
        // tin or each other.
        m.add(ring(kCupWidth * .42f, .018, 24), at(place + kUp * .008f), glossy(0xFFFFFF));
        m.add(disc(kCupWidth * .42f), at(place + kUp * .004f), 0xA68BF0);
    }
    return m;
}
