/*
 * Builds the whisk and the sieve with their batter, flour and hints, and hands the parts to the
 * game components that move them. Much of the state passes through transforms: a scale or rotation
 * is written on one object, and a callback run at every step turns it into what is seen. The sieve
 * and the whisk share one flour object, so the whisk has to exist before the sieve, and wiring the
 * whisk needs the eggs as well. add_hand_whisk goes through that order in full.
 */
#include "content/scenes/bakery/sieve_and_whisk.h"

#include "content/art/attach.h"
#include "content/art/painter.h"
#include "content/props/effects.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "games/cake/collander.h"
#include "games/cake/egg.h"
#include "games/cake/whisk.h"
#include "games/cupcake_pancake/cupcake_whisk.h"
#include "games/cupcake_pancake/sugar_powder.h"
#include "games/cupcake_pancake/topping_manager.h"

namespace {

constexpr Vec3 kBowl = BatterBowl::kMixingPlace;
constexpr Vec3 kSievePlace{8.26f, .34f, kBowl.z};
constexpr float kSieveRadius = .27f;
// How far the heap's y scale has to climb: 400 steps of shaking, long enough to enjoy.
constexpr float kFlour = .6f;
// The whisk's moves are a few hundredths long; this frame makes them lift it out of the picture.
constexpr float kWhiskFrame = 30;
// How far the whisk's model stands off the pivot's axis, so that turning the pivot sweeps it round
// the bowl.
constexpr float kWhiskOrbit = .17f;

// The batter at one stage of the mixing: the fewer and fainter its streaks, the further along.
TexturePtr streaked(Tint base, Tint streak, float strength, float turns) {
    return paint(256, 256, [=](Painter& p) {
        p.background(base);
        const Color arms[] = {streak, rgb(0xFFC933), palette::kWhite, streak, rgb(0xFFF0C8)};
        for (int arm = 0; arm < 5; ++arm) {
            for (int i = 0; i <= 40; ++i) {
                const float angle = (arm / 5.f + turns * i / 40) * kTau;
                // Each arm winds outward from 6 to 6 + 40 * 3.2 = 134 pixels, just past the 128
                // from the middle to the edge, so no loose end shows at the sides.
                const Vec2 point = 128.f + Vec2(std::cos(angle), std::sin(angle)) * (6 + i * 3.2f);
                i == 0 ? p.move_to(point.x, point.y) : p.line_to(point.x, point.y);
            }
            // More turns bring the windings closer, so the stroke thins: 23 pixels wide at .45
            // turns, 9 at 1.5.
            p.stroke(with_alpha(arms[arm], strength), 9 / turns + 3);
        }
    });
}

Object& add_batter_surface(const MixingBowl& bowl, Tint batter, Tint streak) {
    const float radius = bowl_inner_radius(kMixingBowlRadius, kBatterLevel);
    Shape surface{swirled_batter(radius, {}).merged()};
    const Tint raw = kBatter;
    // Only this first layer is opaque. The later stages lie over it with zero alpha, so the raw
    // batter shows until they are faded in; the last has streaks of strength 0 and is plain
    // batter.
    std::vector<MaterialPtr> layers{make_material({.texture = streaked(raw, streak, 1, .45f)})};
    for (const TexturePtr& stage :
         {streaked(raw.towards(batter, .4f), streak, .75f, .9f), streaked(raw.towards(batter, .8f), streak, .35f, 1.5f),
          streaked(batter, streak, 0, 1)}) {
        layers.push_back(make_material({.blend = Blend::Alpha, .color = {1, 1, 1, 0}, .texture = stage}));
    }
    Object& object = bowl.object.add_child("BatterSurface", {kUp * kBatterLevel}).hide();
    object.add<MeshRenderer>(share(surface.map_from_above(Vec2(2 * radius))), layers);
    return object;
}

// The component counts in the y scale of an unseen object, from below zero; the heap that is seen follows it.
Object& add_flour_heap(const MixingBowl& bowl) {
    const float empty = Cake_Collander::kFullHeap - kFlour;
    Object& amount = bowl.object.add_child("Flour", {.scale = {1, empty, 1}}).hide();
    Object& heap = add_model(bowl.object, "FlourHeap", {{0, kIngredientLevel, .06f}}, powder_heap(.3f, .24f));
    every_step(bowl.object, [&, empty] {
        // The share sifted is 0 at `empty` and 1 at kFullHeap. Its square root makes the heap grow
        // fast at first, to half size at a quarter sifted, and max keeps a negative share out of
        // the root. `empty` is captured by copy because it is a local of this function.
        const float sifted = (amount.local_scale().y - empty) / kFlour, unmixed = ramp(.4f, 1, amount.local_scale().x);
        heap.set_active(amount.is_shown()).set_local_scale(std::sqrt(std::max(sifted, 0.f)) * unmixed);
    });
    return amount;
}

}  // namespace

Object& add_whisk(const Bakery& bakery) {
    Object& pivot = bakery.root.add_child("WhiskPivot", {.at = kBowl, .scale = Vec3(kWhiskFrame)});
    // In the pivot's frame .05 is .05 * 30 = 1.5 units, which is how high above the bowl the whisk
    // waits. Sizes inside are divided by kWhiskFrame to come out unchanged.
    Object& object = pivot.add_child("Whisk", {kUp * .05f}).hide();
    const Pose leaning{Vec3(kWhiskOrbit, .13f, 0) / kWhiskFrame, {0, 0, -14}, Vec3(1 / kWhiskFrame)};
    add_model(object, "Model", leaning, whisk(.8f));
    // The whole bowl takes the finger, wherever the whisk has got to.
    object.add<SphereCollider>(.5f / kWhiskFrame, kUp * .36f / kWhiskFrame);
    return object;
}

void wire_whisk(const Bakery& bakery, Whisk& whisk, const MixingBowl& bowl, const Eggs& eggs, Tint batter,
                Tint streak) {
    // The whisk must sit on the object from add_whisk, since its parent is taken for the pivot.
    Object &pivot = *whisk.object().parent(), &surface = add_batter_surface(bowl, batter, streak);
    whisk.bowlItemAnchor = pivot;
    whisk.bowlChocolate = bowl.ingredients;
    whisk.egg1 = eggs.first.egg;
    whisk.egg2 = eggs.second.egg;
    whisk.eggBeatPlane = surface;
    whisk.cakeMixtureForTransfer = bowl.object.require<BatterBowl>().cakeMixtureForTransfer;
    every_step(surface, [&] { surface.set_rotation(pivot.rotation()); });

    Object& sparkles = add_particles(bowl.object, kUp * .45f, sparkle_burst(.45f)).object().hide();
    when(
        whisk.object(), [&] { return whisk.isDone; }, [&] { sparkles.show(); });
    hint_stir(bakery.ui.hints, kBowl + kUp * .33f).shown_while([&whisk] {
        return whisk.is_live() && !whisk.isDone && !is_tweening(whisk.object());
    });
}

Cake_Collander& add_sieve(const Bakery& bakery, const MixingBowl& bowl, Whisk& whisk) {
    Object& object = add_model(bakery.root, "Sieve", {kSievePlace + kUp * 1.2f}, sieve(kSieveRadius)).hide();
    object.add<BoxCollider>(Vec3(.95f, .4f, .6f), Vec3(.15f, .12f, 0));

    auto& sieve = object.add<Cake_Collander>();
    sieve.actualPos = kSievePlace;
    sieve.manualMixture = whisk.object();
    // Both components get the same flour object: what the sieve adds to, the whisk then works in.
    // The whisk's field is set here, not in wire_whisk.
    sieve.bowlPowder = whisk.bowlPowder = add_flour_heap(bowl);
    Object& flour = object.add_child("Flour", {.at = kUp * .01f, .scale = {1, kFlour, 1}});
    Model load(lathe({{0, 0}, {.13f, .03f}, {.21f, .11f}}, 20, 1), dull());
    // The inverse scale cancels the parent's kFlour, so the load starts at its full height and
    // flattens as the parent's y scale falls.
    add_model(flour, "Model", {.scale = {1, 1 / kFlour, 1}}, load.add(powder_heap(.21f, .17f), at(0, .11f, 0)));
    sieve.collanderPowder = flour;
    every_step(object, [&flour] { flour.set_active(flour.local_scale().y > .01f); });

    ParticleRecipe powder = falling_powder(.17f, kBowl.y + kIngredientLevel);
    powder.plays_when_shown = false;
    sieve._particle = add_particles(object, Vec3(0), powder);

    hint_shake(bakery.ui.hints, {object, kUp * .12f}, {80, 0}).shown_while([&] {
        return !sieve.fullyTransfered && !is_tweening(object);
    });
    return sieve;
}

void add_hand_whisk(const Bakery& bakery, ToppingManager& manager, const MixingBowl& bowl, const SugarPowder& sugar,
                    Tint batter, Tint streak) {
    auto& whisk = add_whisk(bakery).add<CupCake_BowlManualMixer>();
    whisk.bowl = bowl.object;
    // Read once, here, so the sugar pile must already be in place; wire_sugar_station puts it
    // there.
    whisk.sugarPowder = sugar.sugarPowderBowl;
    // The innermost call runs first: the sieve is made with the whisk to show, then the eggs with
    // the sieve.
    const Eggs eggs = add_eggs(bakery, bowl, add_sieve(bakery, bowl, whisk).object());
    manager.egg1 = eggs.first.object();
    manager.egg2 = eggs.second.object();
    wire_whisk(bakery, whisk, bowl, eggs, batter, streak);
}
