/*
 * Assembles the savoury dishes from ready-made ingredients, mostly by stacking them at fixed
 * heights. Those heights depend on the thickness of what lies below, so changing one layer means
 * moving the ones above. Baking comes once the parts are together, so that it takes in the whole
 * dish.
 */
#include "content/props/dishes/savoury_dishes.h"

#include "content/props/food/bakes.h"
#include "content/props/food/fillings.h"
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/cookware.h"

Model cheeseburger() {
    Model m = bun_bottom(1);
    m.add(patty(1.06), at(0, .16, 0)).add(cheese_slice(1.04), at(0, .32, 0).turn(-32));
    for (int i = 0; i < 3; i++) m.add(tomato_slice(.58), at(polar(i * kTau / 3 + .8f, .23, .345)));
    m.add(lettuce_leaf(1.12), at(0, .425, 0)).add(bun_top(1), at(0, .49, 0));
    return m.bake().scale(.9);
}

Model sausage_sandwich() {
    Model m = long_bun_bottom(1);
    // The lid is hinged at the back edge. The pitches share one axis and add up to -66 degrees,
    // but the small move happens at 50, so the steps can't be merged into one.
    m.add(long_bun_top(1), at(0, .2, .24).pitch(-8).pitch(58).move(0, 0, .02).pitch(-116));
    // The leaves fan out, turned by -54, 0 and 54 degrees.
    for (float x : {-.27f, 0.f, .27f}) m.add(lettuce_leaf(.5), at(x, .12, -.01).turn(x * 200));
    for (int i = 0; i < 4; i++)
        m.add(i % 2 ? cucumber_slice(.22) : tomato_slice(.25), at(i * .2f - .3f, .17, -.13).pitch(-14));
    m.add(sausage(1.1), at(0, .16, 0));
    m.add(sauce_zigzag(.74, .11, kMustard), at(0, .372, -.025));
    return Model().add(m.bake(), at().turn(-16));
}

Model sausage_bake() {
    constexpr float kTop = .3f;
    Model m;
    m.add(pot(.44, 0xFF6F7D), at().scale(1, .8, 1)).add(liquid_surface(.41, 0xF2853A), at(0, kTop - .02f, 0));
    // The pieces are built once and reused in turn.
    const Model pieces[] = {sausage_slice(.17), broccoli(.17),  french_fry(.26),
                            carrot_slice(.13),  french_fry(.3), tomato(.13)};
    // The fixed seed gives the same jumble every time; an extra draw would change all the pieces
    // after it.
    Dice dice(3);
    // Heights fall from .35 to .302, so every piece is placed above the sauce at .28 and below the
    // two sausages.
    for (int i = 0; i < 25; i++)
        m.add(pieces[i % 6], at(sunflower(i, 25, .34, kTop + .05f - i * .002f)).pitch(dice(-35, 0)).turn(dice(0, 360)));
    m.add(sausage(.52), at(-.02, kTop + .1f, .17).turn(-18).roll(6))
        .add(sausage(.5), at(.02, kTop + .09f, .02).turn(-14));
    return m.bake();
}

Model topped_pizza() {
    Model m = pizza_base(1).add(pizza_sauce(1)).add(pizza_cheese(1));
    for (int i = 0; i < 6; i++) {
        const float angle = i * kTau / 6;
        m.add(pepperoni(.16), at(polar(angle, .265, kPizzaTop)));
        // These toppings sit half a step, 30 degrees, between the pepperoni, one further out and
        // one further in, alternating in kind.
        m.add(i % 2 ? mushroom_slice(.13) : pepper_ring(.13), at(polar(angle + kPi / 6, .29, kPizzaTop)).turn(i * 40));
        m.add(i % 2 ? olive_slice(.065) : herb_leaf(.12), at(polar(angle + kPi / 6, .145, kPizzaTop)).turn(i * 70));
    }
    return m.add(pepperoni(.16), at(0, kPizzaTop, 0)).bake({.reach = .06f, .strength = .5f});
}

Model sliced_loaf() {
    Model m;
    m.add(bread_loaf(.95), at(0, 0, .12).turn(-10));
    for (int i = 0; i < 2; i++)
        m.add(bread_slice(.34), at(.24f - i * .26f, .03, -.4f - i * .02f).turn(10 - i * 16).pitch(48));
    return m.bake();
}
