/*
 * Builds the whole cake scene: counter, chocolate station, mixing bowl, baking pan, oven and the
 * tools that fill and stir the bowl. One flavour, chosen at the start, colours the melt, the
 * batter and the sponge. Nearly every part is tied to the same mixing bowl, so the bowl is made
 * first. The tools are then built roughly from last to first, because each takes the object that
 * comes after it.
 */
#include "content/scenes/cake/cake_scene.h"

#include "content/art/attach.h"
#include "content/props/effects.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/cookware.h"
#include "content/scenes/bakery/chocolate_station.h"
#include "content/scenes/bakery/counter.h"
#include "content/scenes/bakery/oven_station.h"
#include "content/scenes/bakery/sieve_and_whisk.h"
#include "content/scenes/cake/containers.h"
#include "content/scenes/cake/decoration.h"
#include "content/scenes/cake/flavour.h"
#include "games/cake/cake_oven.h"
#include "games/cake/collander.h"
#include "games/cake/stove_ignitor.h"
#include "games/cake/whisk.h"
#include "shell/my_constants.h"

namespace {

constexpr float kTinRadius = .37f, kTinHeight = .22f;
constexpr float kTinInside = kTinRadius * kPotInnerRadius;
// The pan's component gives its collider a size in hundredths.
constexpr float kTinScale = 22;
constexpr Vec3 kTinOutOfView{5.3f, Cake_Bowl::kPanPlace.y, Cake_Bowl::kPanPlace.z};

// Read once, when the scene is built. Any category other than 2 or 3 gives chocolate.
Flavour chosen_flavour() {
    const int category = MyConstants::CATEGORY_INT;
    return category == 2 ? kCaramelFlavour : category == 3 ? kCherryFlavour : kChocolateFlavour;
}

// Rises out of the tin and browns, from when it is shown.
Object& add_sponge(Object& tin, const Flavour& flavour) {
    Object& baked = tin.add_child("BakedCake").hide();
    // The widest part, 1.08 of the tin's inside, must be above the rim at .22 once baked.
    const Profile dome{
        {kTinInside, 0}, {kTinInside, .27f}, {kTinInside * 1.08f, .33f}, {kTinInside * .7f, .4f}, {0, .42f}};
    Object& sponge = add_model(baked, "Sponge", {kUp * .02f}, Model(lathe(dome, 32), dull()));
    const MaterialPtr crust = sponge.require<MeshRenderer>().materials.at(0);
    Clip bake("Bake", 6);
    // At the start the top is at .02 + .42 * .36, about .17, under the tin's rim, and the widest
    // part measures 1.08 * .92 = .994 of the inside, so it still fits. By 2.5 seconds that part
    // has risen to about .24, clear of the rim, and the sponge may widen.
    bake.scale(sponge, {{0, {.92f, .36f, .92f}}, {2.5f, {.93f, .66f, .93f}}, {6, Vec3(1)}});
    // The closure keeps its own copies of the flavour and of the material pointer, since it runs
    // long after this function has returned.
    bake.value([=](float done) { crust->color = flavour.batter.towards(flavour.sponge, done); }, {{0, 0}, {6, 1}});
    baked.add<ClipPlayer>().add(std::move(bake)).plays_when_shown = true;
    add_particles(baked, kUp * .35f, rising_steam(.25f));
    return baked;
}

void add_baking(const Bakery& bakery, Cake_Manager& manager, Cake_Bowl& bowl, const Flavour& flavour) {
    Object& pan_object = bakery.root.add_child("bakingPan", {.at = kTinOutOfView, .scale = Vec3(kTinScale)}).hide();
    // Undoes the pan's scale of 22, so that everything inside the tin can be given in plain scene
    // units.
    Object& tin = add_standing(pan_object, "Tin", {.scale = Vec3(1 / kTinScale)}, cake_tin(kTinRadius, kTinHeight));
    auto& pan = pan_object.add<Cake_BakingPan>();
    pan._cakeManager = manager;
    // Tall and narrow until the oven: the bowl is dropped on it from above.
    pan._boxCollider = pan_object.add<BoxCollider>(Vec3(.6f, 1.6f, 1) / kTinScale, kUp * .8f / kTinScale);
    pan._boxCollider->as_trigger();

    bowl.bakingPan = manager.bakingPan = pan_object;
    bowl.cakeMixtureBakingPan = add_rising_fill(tin, "TinBatter", swirled_batter(1, flavour.batter),
                                                {.04f, kTinInside * .8f}, {.15f, kTinInside}, 5.3f);
    // This looks up the surface inside the batter fill, so cakeMixtureBakingPan must have been set
    // before.
    wire_batter_bowl(bakery, bowl, flavour.batter, *bowl.cakeMixtureBakingPan->find_child("Surface"), pan_object);

    const OvenParts oven = add_bakery_oven(bakery, 0x5FD3C0);
    auto& door = oven.door.add<Cake_OvenDoor>();
    auto& button = oven.power.object.add<Cake_OvenButton>();
    door.cakeBakedOfBakingPan = add_sponge(tin, flavour);
    button._cakeOvenDoor = door;
    wire_oven(bakery, oven, pan, door, button);
}

}  // namespace

void build_cake(Object& root) {
    auto& manager = root.add_child("CakeManager").add<Cake_Manager>();
    const Bakery bakery = add_bakery(root, manager);
    const Flavour flavour = chosen_flavour();
    add_counter(bakery, kSunnyKitchen, true, false);

    const MixingBowl bowl = add_mixing_bowl(bakery, kBowlBesideStove, 0xFF7A9F);
    auto& batter_bowl = bowl.object.add<Cake_Bowl>();
    add_chocolate_station(bakery, bowl, flavour.melt, 0x7CD0FF).hintAtStart = true;
    add_baking(bakery, manager, batter_bowl, flavour);

    auto& whisk = add_whisk(bakery).add<Cake_BowlManualMixer>();
    whisk._cakeBowl = batter_bowl;
    // The sieve is given the whisk, the last container is given the sieve, and the eggs are given
    // the cue that starts the first container. Building them in another order would leave a step
    // without its successor.
    Cake_Collander& sieve = add_sieve(bakery, bowl, whisk);
    const Eggs eggs = add_eggs(bakery, bowl, add_containers(bakery, bowl, sieve.object()));
    wire_whisk(bakery, whisk, bowl, eggs, flavour.batter, flavour.melt);
    add_decoration(bakery, manager);
}
