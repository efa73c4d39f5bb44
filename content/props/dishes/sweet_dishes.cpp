/*
 * Builds the cakes, candy apples and donuts from shared food parts. Angles given to polar are in
 * radians, those given to turn, pitch and roll in degrees. Where bake is called, it works on what
 * the model holds at that moment, so the order matters: faces and sprinkles are added afterwards
 * and stay out of it.
 */
#include "content/props/dishes/sweet_dishes.h"

#include <cmath>

#include "content/art/painter.h"
#include "content/props/food/bakes.h"
#include "content/props/food/eggs.h"
#include "content/props/food/fillings.h"
#include "content/props/food/fruit.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/vessels.h"

namespace {

// The glaze's measures derive from the tier's, so both tiers of a cake keep the same proportions.
// It is left unbaked for the caller to bake with the rest.
Model glazed_tier(float radius, float height, Tint sponge, Tint glaze, int drips) {
    Model m(cake_tier(radius, height), {sponge, .25f});
    return m.add(drip_glaze(radius, height, height * .62f, drips), glossy(glaze));
}

// The face is painted on a square of 256, so the callers' drawings are centred on x = 128. It
// joins the apple only after baking.
Model candy_apple(Tint skin, Tint coat, Tint bow, const Painting& face) {
    Model m = candy_coat(.78, coat).add(apple(.78, skin));
    m.add(candy_stick(.5, bow), at(0, .62, 0));
    for (float side : {-1, 1})
        m.add(cushion(heart_outline(.085), .06), at(side * .1f, .9, -.03).roll(side * -90), {bow, .5f});
    m.add(ball(.04), at(0, .9, -.045), {bow, .5f});
    return m.bake({.strength = .5f}).add(candy_face(.78, paint(256, 256, face)));
}

void sprinkle_apple(Model& m) {
    for (int i = 0; i < 26; i++) {
        // Odd sprinkles sit .045 higher and .012 further in, following the coat as it narrows
        // towards the top.
        const float angle = i * kTau / 26, y = .55f + i % 2 * .045f;
        m.add(sprinkle(.065, candy_color(i % 6)),
              at(polar(angle, .405f - i % 2 * .012f, y)).upright(polar(angle, 1, .25)).turn(i * 67));
    }
}

}  // namespace

Model party_cake(Tint glaze, Tint sponge) {
    constexpr float kLower = 1.45f, kUpper = 1.15f;
    // Both are heights where decorations rest: 1.51 on the lower tier and 2.67 on the upper one.
    // Each includes a little for the glaze.
    const float ledge = kLower + .06f, top = kLower + kUpper + .07f;
    Model m = glazed_tier(2, kLower, sponge, glaze, 18);
    m.add(glazed_tier(1.2, kUpper, 0xA5F5E0, 0xFF6FA0, 12), at(0, kLower + .04f, 0));
    for (int i = 0; i < 40; i++) m.add(sugar_pearl(.32, i % 2 ? 0xFFF7EC : 0xFFE08A), at(polar(i * kTau / 40, 2.06)));
    const Model rosette = cream_rosette(1), tip = strawberry_tip(.58);
    // Radius 1.62 is about midway between the upper tier's wall at 1.2 and the lower rim at 2. The
    // count must stay even, or two of a kind would meet where the ring closes.
    for (int i = 0; i < 14; i++)
        m.add(i % 2 ? rosette : tip, at(polar(i * kTau / 14, 1.62, ledge)).turn(i * 50).scale(i % 2 ? .72 : 1));
    for (int i = 0; i < 8; i++) m.add(rosette, at(polar((i + .5f) * kTau / 8, .88, top)).turn(i * 70).scale(.6));
    m.add(rosette, at(0, top, 0).scale(1.2, .8, 1.2)).bake({.reach = .08f, .strength = .6f});
    m.add(strawberry(1.1), at(0, top + .25f, -.05).roll(-12));
    Dice dice(21);
    for (int i = 0; i < 44; i++) {
        const float angle = i * kTau / 44;
        // Three heights, .4, .48 and .56, repeat around the side, and upright points each
        // sprinkle's axis out from the wall.
        m.add(sprinkle(.2, candy_color(i % 4 + 1)),
              at(polar(angle, 2, .4f + i % 3 * .08f)).upright(polar(angle, 1)).turn(dice(0, 180)));
    }
    // Everything above is in large units. The pearls at radius 2.06 make the cake about 4.4
    // across, so this brings it to about 1.
    return m.scale(1 / 4.4f);
}

Model party_cupcake() {
    Model m = cupcake_liner(.66).add(cupcake_sponge(.66));
    const Shape swirl = swirl_shape(96, 24).fade(0, 0xFFA3C6, 1.7, 0xFFE3EE);
    const Place top = at(0, .36, 0).scale(.38, .3, .38);
    m.add(swirl, top, {Tint(), .4f}).add(cherry(.18), at(0, .77, -.02)).bake();
    // The sprinkles need the same shape and place as the swirl itself, or they would float off or
    // sink into the cream.
    strew_sprinkles(m, swirl, top, 90, .05);
    return m;
}

Model pancake_stack() {
    constexpr float kWidth = .86f;
    constexpr int kPancakes = 4;
    constexpr Tint kSyrup = 0xC9661F;
    const float layer = kPancakeThickness * kWidth, top = layer * kPancakes;
    Model m;
    // The lower three pancakes are nudged .018 in different directions for an uneven stack; the
    // top one stays centred under the syrup.
    for (int i = 0; i < kPancakes; i++)
        m.add(pancake(kWidth), at(i < 3 ? polar(i * 2.4f, .018, i * layer) : kUp * (i * layer)).turn(i * 50));
    m.add(puddle(.34, kSyrup), at(0, top - .005f, 0).scale(1, .6, 1));
    // Each run has its angle in x and its drop in y. The syrup starts on top at radius .2, bulges
    // to .44 over the edge, then follows the stack's side at .43, half of kWidth. The middle run
    // ends .31 below the top.
    for (Vec2 run : {Vec2(-.75, .2), Vec2(.05, .31), Vec2(.8, .13)}) {
        const Path trickle{polar(run.x, .2, top - .008f), polar(run.x, .39, top - .006f), polar(run.x, .44, top - .04f),
                           polar(run.x, .43, top - run.y)};
        m.add(tube(trickle, .032, 8), glossy(kSyrup));
    }
    m.add(butter_block(.22), at(.08, top, -.08).turn(25).scale(1, .85, 1.4));
    m.add(cream_rosette(.3), at(-.02, top, .14)).add(strawberry(.27), at(-.2, top + .01f, -.04).roll(18));
    // The last two berries have y = 0 and lie about .5 from the centre, beside the stack.
    for (Vec3 spot : {Vec3(.26, top, .06), Vec3(-.08, top, -.24), Vec3(.38, 0, -.33), Vec3(.27, 0, -.43)})
        m.add(blueberry(.1), at(spot));
    return m.bake();
}

Model white_candy_apple() {
    Model m = candy_apple(0xF5383F, 0xFFFAF2, 0xFF6FA0, [](Painter& p) { p.face(128, 132, 1.45f); });
    sprinkle_apple(m);
    return m;
}

Model pumpkin_candy_apple() {
    return candy_apple(0x8FD94A, 0xFF9224, 0x52C940, [](Painter& p) {
        const Color carved = rgb(0x6B2D3C);
        for (float side : {-1, 1}) {
            // The grooves bow outwards and close in to half their starting offset: the outer right
            // one starts at x = 216 and ends at 172.
            for (float x : {34.f, 88.f})
                p.move_to(128 + side * x, 52)
                    .curve_to(128 + side * x * 1.2f, 90, 128 + side * x * 1.3f, 190, 128 + side * x * .5f, 246)
                    .stroke(rgb(0xE06A10, .55f), 4);
            p.polygon({{128 + side * 44, 76}, {128 + side * 66, 114}, {128 + side * 22, 114}})
                .stroke(carved, 8)
                .fill(carved);
            // The glint is 4 left of the centre in both eyes, not mirrored.
            p.circle(124 + side * 44, 100, 6).fill(0xFFFFFF);
        }
        p.move_to(66, 142)
            .curve_to(100, 158, 156, 158, 190, 142)
            .curve_to(176, 208, 80, 208, 66, 142)
            .stroke(carved, 6)
            .fill(carved);
        // The teeth are painted over the dark mouth, so they must follow it.
        p.rounded_rect(100, 146, 18, 22, 4).rounded_rect(136, 176, 18, 20, 4).fill(0xFFA030);
    });
}

Model blue_candy_apple() {
    Model m = candy_apple(0xF5383F, 0x45B8FA, 0xFFC933, [](Painter& p) {
        // Later circles cover earlier ones: white, pupil, glint. The pupils are 5 closer to the
        // middle than the whites.
        for (float side : {-1, 1})
            p.circle(128 + side * 36, 102, 31)
                .fill(0xFFFFFF)
                .circle(128 + side * 31, 106, 16)
                .fill(0x35305A)
                .circle(123 + side * 31, 99, 6)
                .fill(0xFFFFFF);
        p.move_to(82, 150).curve_to(110, 160, 146, 160, 174, 150).curve_to(166, 208, 90, 208, 82, 150).fill(0x35305A);
        // Clipping uses the mouth's outline, so this must directly follow it. The mouth ends near
        // y = 193 while the tongue reaches 212, and the teeth start above the lip; both are
        // trimmed.
        p.clipped([&] {
            p.oval(128, 196, 26, 16)
                .fill(0xFF7D8F)
                .rounded_rect(104, 146, 20, 24, 6)
                .rounded_rect(132, 146, 20, 24, 6)
                .fill(0xFFFFFF);
        });
    });
    sprinkle_apple(m);
    return m;
}

Model leaning_donut() { return Model().add(glazed_donut(.95, 0xFF80B4, 70), at(0, .24, 0).roll(8).pitch(-36)); }

Model donut_tower() {
    Model m;
    int level = 0;
    for (Tint glaze : {Tint(0x7FE8CC), Tint(0xFFE27A), Tint(0xB48CFF)}) {
        // The donuts shift by .03 left, right and left. The tilt grows with the square of the
        // level, 0, -4 and -16 degrees, so the top one tips most.
        m.add(glazed_donut(.72, glaze, 40),
              at(level % 2 * .06f - .03f, level * .255f, 0).pitch(level * level * -4.f).turn(level * 70));
        level++;
    }
    return m.bake({.strength = .5f});
}

Model donut_basket() {
    Model m;
    m.add(small_bowl(.52, 0x7CD0FF), at().scale(1, .6, 1));
    m.add(glazed_donut(.62, 0xFFD23F, 30), at(.17, .44, .2).turn(15).pitch(-55));
    m.add(glazed_donut(.66, kChocolate, 50), at(-.1, .33, -.06).turn(-12).pitch(-42));
    return m;
}
