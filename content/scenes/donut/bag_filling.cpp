#include "content/props/food/fillings.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/face.h"
#include "content/props/kitchen/stream.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/pouring.h"
#include "content/scenes/donut/piping.h"
#include "content/scenes/donut/stations.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "games/donut_bread/pouring_bowls.h"

namespace {

constexpr const char* kBagTag = "PastryBag";
constexpr float kRim = 1.55f, kRimRadius = .66f;
constexpr Vec3 kBagPlace{kBagX - .5f, 0, 0}, kBowlPlace{kBagX + 1.75f, 0, 0};
constexpr float kBowlScale = Bread_Pastry_Empty::kMixtureBowlScale;
constexpr float kBatterLevel = .64f;
constexpr Vec3 kLip{-.97f, .86f, 0}, kTilt{0, 0, 62};
constexpr float kTopHeight = .72f;

// Nozzle down in a three-legged stand.
Model open_bag() {
    Shape cone = lathe({{.12, .32}, {.26, .6}, {.42, .92}, {.55, 1.2}, {.62, 1.38}, {kRimRadius, kRim}}, 28, 2);
    cone.paint([](Vec3 p) { return kPipingBagColor.paler(.7f * ramp(.2, .8, std::sin(p.y * 15))); });
    Model m(cone, {Tint(), .5f});
    m.add(lathe({{kRimRadius - .03f, kRim}, {.5, 1.18}, {.2, .6}, {0, .5}}, 28, 0), kPipingBagColor.paler(.75));
    m.add(lathe({{0, .06}, {.05, .06}, {.13, .34}}, 24, 0, fluted(8, .09)), glossy(kSteel));
    m.add(ring(kRimRadius, .055, 28), at(0, kRim, 0), glossy(0xFF6FA0));
    // The top's hinge.
    m.add(tube({{-kRimRadius - .03f, kRim, -.13f}, {-kRimRadius - .03f, kRim, .13f}}, .065f), glossy(0xFF6FA0));
    m.add(machine_face(.5f, .55f), at(0, 1.17, -.55).pitch(-24));
    const Finish wire = glossy(0x5FD3C0);
    m.add(ring(.4, .05), at(0, .8, 0), wire);
    for (float angle : {1.05f, 3.14f, 5.24f}) {
        m.add(tube({polar(angle, .42, .8), polar(angle, .62, .5), polar(angle, .66, .04)}, .045), wire);
    }
    // Beside the stand, and joined to it, a cup of the same wire that the top sits in, upside down, while the bag is
    // open: its cone rests on the ring as an egg in an egg cup. The ring is wide and high, near the top's foot, so
    // that the gathered tip, swinging over on its way down, passes inside it and never through its far side.
    constexpr Vec3 kCup{-2 * kRimRadius, 1.29f, 0};
    constexpr float kCupRadius = .56f;
    m.add(ring(kCupRadius, .045f), at(kCup), wire);
    for (float angle : {3.67f, 5.76f}) {
        m.add(tube({kCup + polar(angle, kCupRadius, 0), kCup + polar(angle, .6f, -.6f),
                    kCup + polar(angle, .52f, .04f - kCup.y)},
                   .045f),
              wire);
    }
    m.add(tube({kCup + Vec3(kCupRadius, 0, 0), {-.7f, 1.02f, 0}, {-.44f, .8f, 0}}, .045f), wire);
    return m;
}

// The gathered top, its foot on the rim.
Model bag_top() {
    Model m(lathe({{0, 0}, {kRimRadius, 0}, {.6, .22}, {.12, .42}, {.12, .5}, {.3, kTopHeight}, {0, .68}}, 24, 1,
                  fluted(8, .05)),
            {kPipingBagColor, .5f});
    m.add(ring(.14, .06, 14), at(0, .46, 0), glossy(0xFF6FA0));
    return m;
}

// The top is hinged to the left of the rim. It flips over to the left about the hinge into the cup beside the stand,
// where it rests upside down until the bag is closed.
Object& add_top(Object& bag_object, Bread_Pastry_Empty& bag) {
    constexpr Vec3 kClosed{0, kRim, 0}, kHinge{-kRimRadius, kRim, 0};
    bag.rotateToOpen = {0, 0, 180};
    Object& top = bag_object.add_child("Top", {kHinge});
    add_model(top, "Model", {kClosed - kHinge}, bag_top());
    return top;
}

Model batter() {
    Profile body{{0, kBowlFloor}};
    for (float y : {.2f, .32f, .48f, kBatterLevel}) body.push_back({bowl_inner_radius(1, y) * .97f, y});
    Model m(lathe(body, 24, 1), glossy(kDonutBatter));
    m.add(swirled_batter(bowl_inner_radius(1, kBatterLevel), kDonutBatter), at(kUp * kBatterLevel));
    // About the lip, towards which it drains.
    return m.transform(at(-kLip));
}

// Drops fall round a stream, which stops with them.
Object& add_flow(Object& bowl, Object& fill) {
    auto& drops = bowl.add_child("Flow", {kLip})
                      .hide()
                      .add<ParticleSystem>(ParticleRecipe{.rate = 14,
                                                          .life = 1,
                                                          .area = Vec3(.06f),
                                                          .gravity = 6,
                                                          .kill_height = kRim - .2f,
                                                          .size = .12f,
                                                          .colors = {kDonutBatter}});
    PouringStream& stream = add_stream(drops.object(), Vec3(0), {}, .09f, kDonutBatter);
    stream.target = fill.find_child("Surface");
    stream.splashes = false;
    every_step(drops.object(), [&] {
        stream.object().set_active(drops.emission);
        fill.show();
    });
    return drops.object();
}

}  // namespace

void add_bag_filling(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager) {
    manager.CamPastyBagEmptyPos = add_station(kitchen, "AtBag", {{kBagX + .5f, 1.35f, 0}, 5.2f, 28});
    add_model(kitchen.root, "Doily", {kBagPlace}, doily(1.1f, 0xFF8FB2));

    const Vec3 away = kBagPlace - kRight * kWings;
    Object& bag_object = add_standing(kitchen.root, "EmptyBag", {away}, open_bag()).hide();
    make_drop_zone(bag_object, kBagTag, {1.2f, 7, 3}, kUp * 2.f);
    auto& bag = bag_object.add<Bread_Pastry_Empty>();
    bag.initialPos = kBagPlace;
    bag.moveAwayPos = away;
    bag.PastryBodyRotate = add_top(bag_object, bag);
    Object& fill = add_rising_fill(bag_object, "BagBatter", swirled_batter(1, kDonutBatter), {.9f, .35f},
                                   {kRim - .08f, .6f}, 2.6f);

    constexpr Vec3 kRest = Bread_Pastry_Empty::kMixtureBowlPlace;
    Object& frame = add_frame(kitchen.root, kRest, kBowlPlace);
    Object& object = add_standing(frame, "BatterBowl", {.at = kRest, .scale = Vec3(kBowlScale)}, mixing_bowl(1)).hide();
    object.add<BoxCollider>(Vec3(2, 1, 2), kUp * .45f).as_trigger();
    add_kinematic_body(object);
    auto& bowl = object.add<Donut_Mixture_Bowl>();
    bowl.returningPos = bowl.moveInPos = kRest;
    bowl.rotateTo = kTilt;
    bowl.AnimPos = frame.to_local(kBagPlace + Vec3(.3f, kRim + .4f, 0) - from_euler(kTilt) * kLip * kBowlScale);
    bowl.collidedPos = frame.to_local(kBagPlace + Vec3(1.55f, kRim, 0));
    bowl.otherColliderTag = kBagTag;
    bowl.mixtureParticles = add_flow(object, fill);
    auto& draining = add_model(object, "Batter", {kLip}, batter()).add<ScaleTween>();
    draining.from = Vec3(1);
    draining.duration = 2.6f;
    draining.ease = Ease::InSine;
    draining.disable();
    bowl.mixtureScale = draining;
    bowl._pastry_Empty = bag;
    bowl.methodGO = manager.object();
    bowl.methodToCall = "MixtureTransferDone";
    bag.mixtureBowl = manager.mixtureBowlNew = object;
    manager.PastryEmpty = bag_object;

    // The bag puts the bowl in its place once it is open, so the bowl is armed only after that.
    when_shown(object, [&bowl] {
        bowl.call_later("Arm", Bread_Pastry_Empty::kSecondsToOpen + .05f,
                        [&bowl] { bowl.object().send("CanIntract"); });
    });
    when(
        bag_object, [&top = *bag.PastryBodyRotate] { return is_tweening(top); },
        [&sounds = kitchen.sounds] { sounds.PlayPastryBagSound(); });
    hint_drag(kitchen.ui.hints, {object, kUp * .4f}, kBagPlace + kUp * kRim).shown_while([&bowl] {
        return bowl.canTransferMixture;
    });
}
