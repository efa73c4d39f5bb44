#include "content/scenes/pancake/pancake_scene.h"

#include "content/props/food/fillings.h"
#include "content/props/staging.h"
#include "content/scenes/bakery/counter.h"
#include "content/scenes/bakery/oven_station.h"
#include "content/scenes/bakery/sieve_and_whisk.h"
#include "content/scenes/bakery/sugar_station.h"
#include "content/scenes/bakery/topping_table.h"
#include "content/scenes/pancake/frying.h"
#include "content/scenes/pancake/milk_station.h"
#include "content/scenes/pancake/serving.h"
#include "games/cupcake_pancake/bowls.h"
#include "games/cupcake_pancake/pancake_manager.h"
#include "games/cupcake_pancake/sugar_powder.h"

void build_pancake(Object& root) {
    auto& manager = root.add_child("PanCakeManager").add<PanCake_Manager>();
    const Bakery bakery = add_bakery(root, manager);
    add_counter(bakery, kSkyKitchen, false, false);
    add_bakery_oven(bakery, 0xFFD04D);
    const Vec3 table = PanCake_Manager::kPanOnTable;
    // A narrower screen loses the sides of the table's view: there it steps back and looks a little lower, to keep the
    // plate clear of the buttons in the bottom corners.
    const float narrow = narrowness(16.f / 9);
    // Within the camera's glide to the table, so that the picture is at rest when the side bar shows at its end.
    Object& arrival = add_topping_table(bakery, manager, table,
                                        {table + Vec3(.2f, .36f - .06f * narrow, 0), 2.05f + .2f * narrow, 25}, .9f,
                                        {.wide = {.at = {-1.f, 0, .35f}, .height = .7f},
                                         .narrow = {.at = {-.3f, 0, .4f}, .height = .6f, .lift = {-.25f, .1f, 0}}},
                                        {});
    when(
        root, [&manager] { return manager.plateToEnable->is_shown(); }, [&arrival] { arrival.show(); });
    manager.afterBakedCam = bakery.rig.parent.add_child("TableView", {{table.x, .07f, .71f}});

    const MixingBowl bowl = add_mixing_bowl(bakery, kBowlOnScales, 0xB08CFF);
    auto& sugar = add_sugar_box(bakery).add<PanCake_SugarPowder>();
    wire_sugar_station(bakery, manager, sugar, bowl);
    sugar.milkboxGO = add_milk_station(bakery, manager, bowl);

    // There is nothing to melt for a pancake, so the station after the milk is the mixing place itself.
    manager.camFryingPan = add_station(bakery, "EggView", {8.32f, .1f, 9.029f}, 1.86f, 28);
    manager.posBowlForButter = root.add_child("MixingPlace", {BatterBowl::kMixingPlace});
    manager.stoveHint = add_cue(root, "BowlsTurn", [&object = bowl.object] { object.send("GetControl"); });
    add_serving(bakery, manager, add_frying(bakery, manager, bowl.object.add<PanCake_Bowl>()));

    add_hand_whisk(bakery, manager, bowl, sugar, kBatter, 0xFFB020);
}
