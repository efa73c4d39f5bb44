#include "content/scenes/cupcake/cupcake_scene.h"

#include "content/props/food/sweets.h"
#include "content/props/staging.h"
#include "content/scenes/bakery/chocolate_station.h"
#include "content/scenes/bakery/counter.h"
#include "content/scenes/bakery/oven_station.h"
#include "content/scenes/bakery/sieve_and_whisk.h"
#include "content/scenes/bakery/sugar_station.h"
#include "content/scenes/bakery/topping_table.h"
#include "content/scenes/cupcake/cupcake_looks.h"
#include "content/scenes/cupcake/piping.h"
#include "engine/physics/rigid_body.h"
#include "games/cake/stove_ignitor.h"
#include "games/cupcake_pancake/bowls.h"
#include "games/cupcake_pancake/cupcake_oven.h"
#include "games/cupcake_pancake/sugar_powder.h"

namespace {

constexpr float kArrivalTime = .45f;
// The table is seen from high up, so the balloons are low.
constexpr BalloonPlaces kBalloons{.wide = {.at = {-1.05f, 0, .4f}, .height = .7f},
                                  .narrow = {.at = {-.45f, 0, .45f}, .height = .52f, .lift = {0, .12f, 0}}};

void add_melting(const Bakery& bakery, CupCake_Manager& manager, const MixingBowl& bowl) {
    Cake_StoveIgnitor& knob = add_chocolate_station(bakery, bowl, kChocolate, 0xFFD04D);
    Collider& reach = knob.object().require<Collider>();
    reach.disable();
    when_shown(knob.stoveHint, [&reach] { reach.enable(); });
    manager.stoveHint = knob.stoveHint;
    manager.camFryingPan = add_station(bakery, "StoveView", {1.7f, .08f, kStoveZ}, 2.05f, 27);
    manager.posBowlForButter = bakery.root.add_child("BesideStove", {kBowlBesideStove});
}

void add_baking(const Bakery& bakery, CupCake_Manager& manager, const Cups& cups) {
    auto& pan = cups.tray.add<CupCake_BakingPan>();
    pan._cupCakeManager = manager;
    pan._boxCollider = cups.tray.add<BoxCollider>(Vec3(1.45f, .5f, 1.02f), kUp * .25f);
    pan._boxCollider->disable();
    add_kinematic_body(cups.tray);

    const OvenParts oven = add_bakery_oven(bakery, 0xFF9DBE);
    auto& door = oven.door.add<CupCake_OvenDoor>();
    auto& button = oven.power.object.add<CupCake_OvenButton>();
    door.cakeBakedOfBakingPan = cups.baked;
    button._cupCakeOvenDoor = door;
    wire_oven(bakery, oven, pan, door, button);
}

}  // namespace

void build_cupcake(Object& root) {
    auto& manager = root.add_child("CupCakeManager").add<CupCake_Manager>();
    const Bakery bakery = add_bakery(root, manager);
    add_counter(bakery, kBerryKitchen, true, true);
    const Vec3 table = CupCake_Manager::kTrayOnTable;
    // The camera sets off for the table as the tray leaves the oven's hands, and the side bar shows halfway: the lens
    // gets there first, so that the picture is at rest by then.
    // The tray's front corner would stand over the blueberries before it, and its right side beside the sprinkle bowl,
    // which stands smaller and further back, clear of the side bar.
    Object& arrival =
        add_topping_table(bakery, manager, table, {table + Vec3(.22f, .29f, 0), 1.95f, 29}, kArrivalTime, kBalloons,
                          {.front_berries = false, .sprinkles = {.82f, 0, .2f}, .sprinkles_size = .14f});
    when(
        root, [&manager] { return !manager.bakingTray->get<CupCake_BakingPan>(); }, [&arrival] { arrival.show(); });
    when(
        root, [&manager] { return manager.creamSidebar->is_shown(); },
        [&manager] { manager.bakingTray->set_local_scale(.86f); });  // clear of the treats on the table

    const MixingBowl bowl = add_mixing_bowl(bakery, kBowlOnScales, 0x5BC0F8);
    auto& sugar = add_sugar_box(bakery).add<CupCake_SugarPowder>();
    sugar._cupCakeManager = manager;
    wire_sugar_station(bakery, manager, sugar, bowl);
    add_melting(bakery, manager, bowl);

    const Cups cups = add_cups(bakery, manager);
    add_piping(bakery, manager, bowl.object.add<CupCake_Bowl>(), cups);
    add_baking(bakery, manager, cups);

    add_hand_whisk(bakery, manager, bowl, sugar, kCupcakeBatter, kChocolate);
}
