/*
 * Builds the fryer's place on the counter and ties its basket, its portion of fries and the
 * manager together. The portion's state drives the rest: `canLerpColor` switches the bubbles and
 * the frying sound, and `alpha` tells when the holding hint ends and the cheer comes. The closures
 * made here read that state later and hold references to scene objects, so those objects must live
 * as long as the closures do.
 */
#include "content/art/attach.h"
#include "content/props/browning.h"
#include "content/props/effects.h"
#include "content/props/food/savouries.h"
#include "content/props/kitchen/fryer.h"
#include "content/props/staging.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/diner/stations.h"
#include "content/sound/effects.h"
#include "engine/physics/collider.h"

namespace {

constexpr float kFryerWidth = 1.15f;
// Local heights of the basket. It is built at the upper one, and dips .17 + .03 = .2 below it.
constexpr float kRaised = .17f, kDipped = -.03f;
constexpr Tint kRawPotato = 0xFFF6D8;

// Two posts on the back rim, on which the basket rides up and down.
Model basket_posts() {
    Model m;
    for (float x : {-.26f, .26f}) {
        // An upside-down U: up at z = .43, across to z = .33 at the top, and down again.
        m.add(tube({{x, .42, .43}, {x, .76, .43}, {x, .76, .33}, {x, .42, .33}}, .02), glossy(kSteel));
    }
    return m;
}

void add_bubbling(const Diner& diner, const FryerParts& fryer, susuage::FriesPortion& portion) {
    // The fryer is built in stage units but particles take world lengths, hence the factor `unit`.
    ParticleSystem& bubbles = add_particles(fryer.oil, kUp * .02f, frying_bubbles(.48f * diner.unit));
    bubbles.recipe.rate = 160;
    // The sound is added once, as the closure is made, and not on each step.
    every_step(fryer.object, [&, &sound = diner.add_effect(effects::melting)] {
        bubbles.emission = portion.canLerpColor;
        portion.canLerpColor ? keep_playing(sound) : sound.stop();
    });
}

}  // namespace

// The dice start from the same seed on each call, so two heaps of equal width and count match fry
// for fry, whatever their colours.
Model fries_heap(float width, int count, Tint color) {
    Model m;
    Dice dice(5);
    for (int i = 0; i < count; i++) {
        const float up = float(i) / count;
        // The index runs backwards while `up` grows: of 34 fries the first takes place 33 at
        // height 0, and the last takes place 0 with `up` at 33/34.
        const Vec3 place = sunflower(count - 1 - i, count, .34f, up * .17f) * Vec3(1, 1, .62f);
        m.add(french_fry(dice(.34f, .44f), color), at(place).turn(dice.spread(55)).roll(dice.spread(16) * up));
    }
    return m.scale(width);
}

void add_fries_station(const Diner& diner, susuage::SausageManager& manager, Tint color) {
    // A screen narrower than 16:9 steps back, to keep the potatoes on the left and the cup on the right whole.
    manager.cam_friesPos =
        diner.add_station("FryerView", {kFryerPlace + Vec3(.1f, .44f, -.06f), 1.85f + .3f * narrowness(16.f / 9), 32});
    const FryerParts fryer = add_fryer(diner.stage, {kFryerPlace}, kFryerWidth, color);
    fryer.power.material->texture = fryer.power.on;
    add_model(fryer.object, "Posts", {}, basket_posts());

    auto& portion = fryer.object.add<susuage::FriesPortion>();
    auto& basket = fryer.basket.set_local_position(kUp * kRaised).add<susuage::Sausage_FriesPan>();
    // With the handle, which is what a child reaches for.
    fryer.basket.add<BoxCollider>(fryer.basket_size + Vec3(.6f, .2f, 0), Vec3(.28f, .14f, 0));
    basket.stationaryY = kRaised;
    basket.forcedY = kDipped;
    basket._friesPortion = portion;

    portion._friesPan = basket;
    portion.matCookedFries = browning_material();
    // The golden heap is a skin over the raw one, so both need the same width and count. They
    // start .7 above the basket's origin, ready to drop.
    Object& fries = add_browning(fryer.basket, {kUp * .7f}, fries_heap(.82f, 34, kRawPotato), fries_heap(.82f, 34),
                                 portion.matCookedFries);
    portion.fries = fries.hide();
    // Showing the fries is what drops them into the basket, with a bounce and a rattle.
    when_shown(fries, [&fries, &rattle = diner.add_effect(effects::into_bowl)] {
        glide(fries, kUp * .01f, .5f, Ease::OutBounce);
        play_effect(rattle);
    });
    const FillBar bar = add_fill_bar(diner.ui.canvas, "FriesBar", {Icon::Flame, palette::kOrange});
    portion.barGO = bar.object;
    portion.fillBar = bar.fill;
    portion.manager = manager.object();
    // Found by name, so the compiler won't notice if the manager's method is renamed.
    portion.methodToCall = "FriesMade";
    add_bubbling(diner, fryer, portion);
    diner.cheer_when(kFryerPlace + kUp * .6f, [&portion] { return portion.alpha >= 1; });
    // The hint ends at the same `alpha` of 1 that sets off the cheer.
    hint_hold(diner.ui.hints, {fryer.basket, kUp * .1f * diner.unit}).shown_while([&] {
        return basket.canMove && portion.alpha < 1;
    });

    Button& done = diner.add_done_button("FriesDone");
    done.on_click.add(basket, &susuage::Sausage_FriesPan::Done);
    done.on_click.add(manager, &susuage::SausageManager::FriesMadeDoneButtonMethod);
    manager._friesPortion = portion;
    manager.friesDoneBtn = done.object();
}
