/*
 * Builds the pastry bag, its glass and the batter that appears in the cups, and wires them to
 * CupCake_PastryBag and CupCake_Bowl. Those components move and scale plain objects, and steps run
 * here turn their values into what is seen: the bag's look is shifted against its object, and a
 * dollop follows an unseen amount. The bag takes batter while open, a clip swaps it for the closed
 * one, and it then fills the cups from stops placed below them. The cups must exist before
 * add_piping is called.
 */
#include "content/scenes/cupcake/piping.h"

#include "content/art/attach.h"
#include "content/props/effects.h"
#include "content/props/food/fillings.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/bakery/mixing_bowl.h"
#include "content/scenes/cupcake/cupcake_looks.h"
#include "games/cupcake_pancake/bowls.h"
#include "games/cupcake_pancake/pastry_bag.h"

namespace {

constexpr Tint kBagColor = 0x8FD8FF;
// Both bag models have their tip at their own y = 0, so the look is lowered by this much.
constexpr float kTip = -.13f;   // below the bag's origin
constexpr float kMouth = .66f;  // of the open bag, above its tip
constexpr Vec3 kOutOfView{5.6f, CupCake_Bowl::kBagPlace.y, CupCake_Bowl::kBagPlace.z};
// The bag rises by a fixed amount each step, so a cup lasts two seconds only if it starts deep under the counter.
// What is seen dips by no more than the depth of a cup.
constexpr int kTicksACup = 240;
// The start height is worked back from the full one: after 240 steps of kRise the bag stands
// exactly at kFullHeight. Two seconds for that means 120 steps a second.
constexpr float kDeepest = CupCake_PastryBag::kFullHeight - kTicksACup * CupCake_PastryBag::kRise;
constexpr float kSeenDip = .13f;

Model open_bag() {
    // The profile runs up the outside, over the rim and back down the inside to .12, which leaves
    // the bag hollow for the batter.
    Model m(lathe({{.04, .08}, {.1, .25}, {.25, .6}, {.29, kMouth}, {.26, kMouth + .02f}, {.22, .6}, {0, .12}}, 24),
            glossy(kBagColor));
    m.add(ring(.275, .03, 24), at(0, kMouth - .02f, 0), {kBagColor.paler(.7), .6f});
    return m.add(lathe({{0, 0}, {.02, 0}, {.055, .12}}, 16, 0), {kSteel, 1});
}

// The glass slides in with the bag, and stays when the bag is lifted out.
void add_glass(const Bakery& bakery, const CupCake_PastryBag& bag) {
    Model tumbler(puck(.17, .05, .02), glossy(0xFF9DBE));
    tumbler.add(lathe({{.15, .04}, {.17, .3}, {.175, .56}}, 20, 1), glass())
        .add(ring(.175, .02), at(0, .56, 0), 0xFF9DBE);
    Object& stand = add_standing(bakery.root, "BagStand", {{kOutOfView.x, kCounterTop, kOutOfView.z}}, tumbler);
    every_step(bakery.root, [&] {
        // The glass follows the bag only to the right and stops at kBagPlace, because its own
        // position is the lower bound. When the bag goes back or moves on, the glass stays where
        // it was.
        const float x = std::max(stand.position().x, std::min(bag.object().position().x, CupCake_Bowl::kBagPlace.x));
        stand.set_active(bag.object().times_shown() > 0).set_position({x, kCounterTop, kOutOfView.z});
    });
}

Clip folding(const Bakery& bakery, Object& open, Object& closed) {
    Clip fold("Fold", 1.4f);
    fold.call(0, [&sounds = bakery.sounds] { sounds.PlayPastryBagSound(); });
    // A whole turn ends at the angle it began with, and InQuad makes the spin fastest at .7
    // seconds, just when the open bag is swapped for the closed one.
    fold.angles(open, {{0, Vec3(0)}, {.7f, {0, 360, 0}, Ease::InQuad}});
    fold.scale(open, {{0, Vec3(1)}, {.7f, {.65f, 1.08f, .65f}}});
    fold.shown(open, {{0, true}, {.7f, false}}).shown(closed, {{0, false}, {.7f, true}});
    return fold.scale(closed, {{.7f, {.8f, 1.05f, .8f}}, {1.4f, Vec3(1), Ease::OutElastic}});
}

// The component adds to an unseen object's scale; the dollop that is seen follows it.
Object& add_dollop(Object& cup, const SharedModel& swirl, const Object& baked) {
    Object& amount = cup.add_child("Piped", {.scale = Vec3(0)});
    Object& dollop = add_model(cup, "Dollop", {kUp * .02f}, swirl);
    Object& sparkles = add_particles(cup, kUp * .2f, sparkle_burst(.2f)).object().hide();
    sparkles.name = "FullCup";
    every_step(cup, [&] {
        // Only the exact value kFullCup counts as full, so the sparkles wait for the component to
        // set it, even if growth alone has already brought the part to 1.
        const bool full = amount.local_scale() == CupCake_PastryBag::kFullCup;
        sparkles.set_active(full);
        const float part = full ? 1 : std::min(1.f, amount.local_scale().x / (kTicksACup * CupCake_PastryBag::kGrowth));
        dollop.set_active(part > 0 && !baked.is_shown());
        // Height grows evenly but width by the cube root, so batter spreads over the cup's floor
        // first: at an eighth full it is half as wide as at the end and an eighth as high.
        dollop.set_local_scale(Vec3(std::cbrt(part), part, std::cbrt(part)));
    });
    // The caller gets the unseen amount, not the dollop, since that is what the component scales.
    return amount;
}

void add_cup_stops(const Bakery& bakery, CupCake_PastryBag& bag, const Cups& cups) {
    Model batter(lathe({{0, 0}, {.125, 0}, {.17, .13}, {0, .13}}, 20, 1), glossy(kCupcakeBatter));
    batter.add(swirl_shape(32, 10), at(0, .11, 0).scale(.18, .055, .18), glossy(kCupcakeBatter));
    const SharedModel swirl = batter;
    // There are four stops, so cups.places must not hold more than four, and cups.baked must match
    // it index by index.
    Ref<Object>* stops[] = {&bag.cupPos1, &bag.cupPos2, &bag.cupPos3, &bag.cupPos4};
    for (size_t i = 0; i < cups.places.size(); ++i) {
        // The position is read once, so the tray must still stand where the piping is to happen
        // when this runs.
        const Vec3 cup = cups.places[i]->position();
        *stops[i] = bakery.root.add_child("PipingPoint", {{cup.x, kDeepest, cup.z}});
        bag.cake.push_back(add_dollop(cups.places[i], swirl, cups.baked[i]));
    }
    bag.cupTop = bakery.root.add_child("AboveCups", {kUp * .14f});
}

}  // namespace

void add_piping(const Bakery& bakery, CupCake_Manager& manager, CupCake_Bowl& bowl, const Cups& cups) {
    Object& object = bakery.root.add_child("PastryBag", {kOutOfView}).hide();
    Object& look = object.add_child("Look");
    Object& open = add_model(look, "Open", {}, open_bag());
    Object& closed = add_model(look, "Closed", {}, piping_bag(.8f, kBagColor)).hide();
    auto& collider = object.add<BoxCollider>(Vec3(.5f, .95f, .6f));
    collider.as_trigger();
    every_step(object, [&] {
        // Below zero the whole depth is squeezed into kSeenDip: at kDeepest the bag is seen .13
        // down, at half of that .065. From zero up it is seen where it is, and the two rules meet
        // at zero without a jump.
        const float y = object.local_position().y, seen = y < 0 ? y / kDeepest * -kSeenDip : y;
        // Taking y away cancels the object's own height, which leaves the tip at seen + kTip. The
        // collider moves along, so that a touch lands on the bag that is seen and not on the
        // object deep below.
        look.set_local_position(kUp * (seen - y + kTip));
        collider.set_center(look.local_position() + kUp * .42f);
    });

    auto& bag = object.add<CupCake_PastryBag>();
    bag._cupCakeManager = manager;
    bag.bakingTray = cups.tray;
    bag._animation = object.add<ClipPlayer>().add(folding(bakery, open, closed));
    manager.pastryBag = bowl.pastryBag = object;
    add_cup_stops(bakery, bag, cups);
    add_glass(bakery, bag);
    // The hand is tied to the look for the same reason, at the collider's centre.
    hint_hold(bakery.ui.hints, {look, kUp * .42f}).shown_while([&bag] { return bag.canFill && !bag.isAnimating; });

    // As a child of the open bag, the batter twists, narrows and vanishes with it during the fold.
    Object& filling = add_rising_fill(open, "BagBatter", swirled_batter(1, kCupcakeBatter), {.36, .1}, {.62, .23}, 5);
    wire_batter_bowl(bakery, bowl, kCupcakeBatter, *filling.find_child("Surface"), object);
    when_shown(bowl.liquidDropping, [&filling] { filling.show(); });
    bowl.camPosForTransferToPastryBag = add_station(bakery, "BagPourView", {8.05f, .62f, 8.95f}, 2.6f, 22);
    bowl.camPosForFoldingPastryBag = add_station(bakery, "BagFoldView", {7.9f, .25f, 8.95f}, 2, 22);
}
