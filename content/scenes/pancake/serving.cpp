/*
 * Builds what is served: a plate and a stack of four pancakes on a turntable, seven ready-made
 * syrup toppings, and the side bar to choose them from. The turntable is a child of the pan's
 * object, so it goes where the pan goes. Plate, stack, spin and collider start hidden or disabled,
 * and the manager holds them. One loop over the syrups makes both the toppings and the bottles,
 * which keeps the two lists in the same order.
 */
#include "content/scenes/pancake/serving.h"

#include "content/art/attach.h"
#include "content/props/food/bakes.h"
#include "content/props/food/eggs.h"
#include "content/props/food/fillings.h"
#include "content/props/food/fruit.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/bakery/topping_bar.h"
#include "games/cupcake_pancake/toppings.h"

namespace {

constexpr float kPlateRadius = .62f, kPlate = kPlateFloor * kPlateRadius;
constexpr float kWidth = .8f, kLayer = kPancakeThickness * kWidth;
constexpr int kPancakes = 4;
// Measured from the foot of the stack, as are the heights in poured(), since the toppings are
// children of the pancakes.
constexpr float kTop = kLayer * kPancakes;

struct Syrup {
    Label label;
    Model garnish;  // a few go on top and round the plate
};

std::vector<Syrup> syrups() {
    return {{{"Maple", Emblem::Leaf, 0xC9661F}, butter_block(.17)},
            {{"Choc", Emblem::Heart, 0x7E4026}, banana_slice(.17)},
            {{"Berry", Emblem::Heart, 0xF23D62}, strawberry_tip(.17)},
            {{"Blue", Emblem::Drop, 0x6F5BD8}, blueberry(.11)},
            {{"Honey", Emblem::Star, 0xFFB81F}, raspberry(.12)},
            {{"Kiwi", Emblem::Leaf, 0x7FD24A}, kiwi_slice(.18)},
            {{"Pink", Emblem::Face, 0xFFA1C8}, cherry(.12)}};
}

Model poured(const Syrup& syrup) {
    const Tint color = syrup.label.color;
    Model m;
    m.add(puddle(.33, color), at(0, kTop - .004f, 0).scale(1, .6, 1));
    for (int i = 0; i < 7; ++i) {
        // Drips 0, 3 and 6 run down to .02 above the plate and get a puddle at their foot. The
        // others stop after .16 or .22, and each odd one is shifted by .25 radians, so that the
        // ring looks uneven.
        const float angle = i * kTau / 7 + i % 2 * .25f, drop = i % 3 == 0 ? kTop - .02f : .1f + i % 3 * .06f;
        // The tube goes out past the pancake's edge at .4, to .415, before it turns down, so it
        // hangs over the side instead of cutting through it.
        m.add(tube({polar(angle, .2, kTop - .008f), polar(angle, .37, kTop - .004f), polar(angle, .415, kTop - .04f),
                    polar(angle, .4, kTop - drop)},
                   .03, 7),
              glossy(color));
        if (i % 3 == 0) m.add(puddle(.09, color), at(polar(angle, .41, .004f)));
    }
    m.add(cream_rosette(.26), at(0, kTop, 0));
    for (int i = 0; i < 4; ++i) m.add(syrup.garnish, at(polar(i * kTau / 4 + .5f, .21, kTop + .012f)).turn(i * 70));
    // At .48 these lie on the plate, between the pancakes' edge at .4 and the rim at .62.
    for (float angle : {1.3f, 3.7f, 5.4f}) m.add(syrup.garnish, at(polar(angle, .48, .012f)).scale(.85));
    return m;
}

Model stack() {
    Model m;
    // The lower three are nudged off centre by .016; the top one is not, because the syrup is
    // built round the centre.
    for (int i = 0; i < kPancakes; ++i)
        m.add(pancake(kWidth), at(polar(i * 2.4f, i < 3 ? .016f : 0, i * kLayer)).turn(i * 50));
    return m.bake();
}

}  // namespace

void add_serving(const Bakery& bakery, PanCake_Manager& manager, Object& pan) {
    Object& turntable = pan.add_child("Turntable");
    manager._tweenRotOfPanCake = add_spin(turntable, {0, 360, 0}, 16);
    manager._tweenRotOfPanCake->disable();
    manager.plateToEnable = add_standing(turntable, "Plate", {}, plate(kPlateRadius, 0xBDE9FF)).hide();
    Object& pancakes = add_model(turntable, "Pancakes", {kUp * kPlate}, stack()).hide();
    manager.panCake2 = pancakes;
    manager.colliderValueAfterBaked = turntable.add<BoxCollider>(Vec3(1.15f, .55f, 1.1f), kUp * .25f);
    manager.colliderValueAfterBaked->disable();

    auto& layer = pancakes.add<PanCake_LiquidTopping>();
    layer._panCakeManager = manager;
    std::vector<Model> bottles;
    for (const Syrup& syrup : syrups()) {
        // A topping and its bottle must be added in the same pass: they belong together by
        // position alone.
        layer.toppings.push_back(add_variant(pancakes, poured(syrup)));
        // The garnish is added after the scaling, so the bottle is widened by half but the fruit
        // keeps its shape.
        bottles.push_back(squeeze_bottle(.4, syrup.label, syrup.label.color)
                              .transform(at().scale(1.5, 1, 1.5))
                              .add(syrup.garnish, at(.16, 0, -.16).pitch(-25)));
    }
    const auto bar =
        add_topping_bar(bakery, "Syrup", bottles, palette::kOrange, &PanCake_ToppingCanvas::_panCakeRayCastTopping);
    manager.creamSidebar = bar.bar.object;
    bar.picker._panCakeLiquidTopping = layer;

    // The condition is always true, so the two buttons wait for nothing but the bar itself.
    when(
        bar.bar.object, [] { return true; },
        [&manager] {
            manager.previousStateBtn->show();
            manager.forwardStateBtn->show();
        });
    // The two hints take turns: this one ends with the first change of syrup, and the same flag
    // brings up the hint on the done button.
    hint_drag(bakery.ui.hints, bar.bar.items[0].object, {pancakes, kUp * kTop}).shown_while([&] {
        return !layer.isChangedOnce && manager.forwardStateBtn->is_shown();
    });
    hint_tap(bakery.ui.hints, manager.doneButton).shown_while([&layer] { return layer.isChangedOnce; });
}
