/*
 * Builds the mixing bowl and what goes into it, in two passes that share the bowl. Butter and egg
 * belong to the first pass, and flour, sugar, baking powder and milk to the second; each pass has
 * its own mixer and a dough that rises as the mixture. The steps are linked by an object and the
 * name of a method to call on it, so the names here must match the handlers. Clips are written
 * relative to the moving object, and so rely on where that object stands when they play.
 */
#include "content/props/food/eggs.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/pouring.h"
#include "content/scenes/donut/stations.h"
#include "content/scenes/dough_kitchen/ingredients.h"
#include "content/scenes/dough_kitchen/mixer_station.h"
#include "engine/physics/rigid_body.h"
#include "games/donut_bread/egg.h"
#include "games/donut_bread/pouring_bowls.h"

namespace {

constexpr const char* kBowlTag = "MixingBowl";
// The creamed level is both where the first dough stops and the height at which the second pass's
// ingredients land, so changing it moves them together.
constexpr float kCreamedLevel = .42f, kBatterLevel = .64f;
constexpr Tint kCreamed = 0xFFD75E;

constexpr Vec3 kButterRest{1.78f, 0, 0}, kButterPouring{.6f, 1.2f, .1f};
// Piece i goes from entry i here to entry i of kButterInBowl, so both lists need the same length.
// These places are relative to the dish, the others to the bowl.
constexpr std::array kButterInDish{Vec3(-.2, .2, -.14), Vec3(.2, .2, -.12), Vec3(0, .2, .2), Vec3(-.13, .4, .02),
                                   Vec3(.17, .42, .06)};
constexpr std::array kButterInBowl{Vec3(-.46, .17, .05), Vec3(-.27, .16, .42), Vec3(.14, .18, .55), Vec3(-.4, .37, .25),
                                   Vec3(-.06, .38, .48)};

constexpr float kEggHeight = .66f;
constexpr Vec3 kEggHeld{.2f, 1.6f, 0}, kYolkInBowl{.2f, .19f, 0};

void add_butter(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager, Object& items) {
    make_drop_zone(kitchen.root.add_child("AboveBowl", {kUp}), kBowlTag, {1.2f, 6, 3});
    Object& object = kitchen.root.add_child("Butter", {kButterRest});
    Object& dish = add_standing(object, "Dish", {}, small_bowl(.6f, 0x7CD0FF));
    object.add<BoxCollider>(Vec3(1.25f, .8f, 1.25f), kUp * .35f).as_trigger();
    add_kinematic_body(object);
    auto& butter = object.add<Donut_ButterBowl>();
    butter.moveInPos = butter.returningPos = kButterRest;
    butter.collidedPos = kButterPouring;
    butter.moveAwayPos = kRight * kWings;
    butter.otherColliderTag = kBowlTag;
    butter.childItemsNewParent = items;
    butter.methodGO = manager.object();
    butter.methodToCall = "ButterTransferd";

    // The dish tips, and the pieces tumble over its lip one after another.
    Clip pour("Pour", 1.9f);
    // The dish stays tipped from .5 to 1.4. Piece i reaches the lip at .62 + .14 * i, so the fifth
    // is there at 1.18, before the dish turns back. A seventh would get there at 1.46, too late.
    const Vec3 tipped{0, 0, 70}, lip{-.72f, -.05f, 0};
    pour.angles(dish, {{0, Vec3(0)}, {.5f, tipped}, {1.4f, tipped}, {1.9f, Vec3(0)}});
    const SharedModel cube = butter_block(.38f);
    for (size_t i = 0; i < kButterInDish.size(); i++) {
        const Vec3 angles{0, i * 37.f, 0}, from = kButterInDish[i];
        Object& piece = add_model(object, "Piece", {from, angles}, cube);
        const float leaves = .5f + i * .14f;
        // The pieces are children of the object and not of the dish, so the dish's tilt has to be
        // applied to them by hand. The last key takes off kButterPouring because the object stands
        // there during the pour: the first piece ends at (-1.06, -1.03, -.05) from it, which is
        // its place in the bowl.
        const Keys<Vec3> way{{0, from},
                             {.5f, from_euler(tipped) * from},
                             {leaves + .12f, lip},
                             {leaves + .4f, kButterInBowl[i] - kButterPouring, Ease::InQuad}};
        pour.position(piece, way);
        // The tilt is gone by the last key, so each cube lies flat, turned to twice its starting
        // angle.
        pour.angles(piece, {{0, angles}, {.5f, angles + tipped}, {leaves + .4f, angles * 2.f}});
        butter.childItems.push_back(piece);
    }
    butter._anim = object.add<Animator>().add(std::move(pour));
    // Disabled, so that the pour does not play as soon as the scene is built.
    butter._anim->disable();

    // The positions are compared exactly, so the butter is armed only when the camera has fully
    // arrived at the bowl's station, not while it is still nearing it.
    when(
        object, [&manager] { return manager.cameraGO->position() == manager.cam_initialTransferPos->position(); },
        [&object] { object.send("CanIntract"); });
    hint_drag(kitchen.ui.hints, {object, kUp * .4f}, kUp * 1.1f).shown_while([&] { return butter.canTransferMixture; });
}

void add_egg(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager, Object& items) {
    Object& object = kitchen.root.add_child("Egg", {{kWings, kEggHeld.y, 0}}).hide();
    Object& shell = object.add_child("Shell");
    // The whole egg and both halves share this one place, so nothing jumps when the clip swaps
    // them at .05.
    const Place lying = at().roll(90).move(0, -kEggHeight / 2, 0);
    Object& whole = add_model(shell, "Whole", {}, Model().add(egg(kEggHeight, 0xF2B274), lying));
    Clip crack("Crack", 1.5f);
    crack.shown(whole, {{0, true}, {.05f, false}});
    for (float side : {-1.f, 1.f}) {
        const Model half = side < 0 ? egg_shell_top(kEggHeight, 0xF2B274) : egg_shell_bottom(kEggHeight, 0xF2B274);
        Object& look = add_model(shell, "Half", {}, Model().add(half, lying)).hide();
        crack.shown(look, {{0, false}, {.05f, true}});
        crack.position(look, {{0, Vec3(0)}, {.15f, kRight * side * .04f}, {.7f, {side * .3f, .08f, 0}}});
        crack.angles(look, {{.15f, Vec3(0)}, {.7f, {0, 0, side * 55}}});
    }
    Object& yolk = add_model(object, "Yolk", {.scale = Vec3(0)}, cracked_egg(.85f));
    // Taking off kEggHeld turns the place in the bowl into one relative to the egg, which must be
    // held there while the clip plays. Both have the same x and z, so the yolk drops straight down
    // by 1.41. It stretches as it falls and spreads out after landing at 1; the sound comes just
    // before, at .95.
    crack.position(yolk, {{.35f, kUp * -.12f}, {1, kYolkInBowl - kEggHeld, Ease::InQuad}});
    crack.scale(yolk, {{.1f, Vec3(0)}, {.4f, Vec3(.45f)}, {.9f, {.5f, 1.7f, .5f}}, {1.3f, Vec3(1), Ease::OutBack}});
    crack.call(.95f, [&sounds = kitchen.sounds] { sounds.PlayEggDropSound(); });

    object.add<SphereCollider>(.5f);
    auto& egg = object.add<BAKERY_Cake_Egg>();
    egg._animation = object.add<ClipPlayer>().add(std::move(crack));
    egg.initialPos = kEggHeld;
    egg.eggShell = shell;
    egg.moveAwayPos = {2 * kWings, 2, 0};
    // The frame makes the manager's fixed place for the egg fall on kEggHeld, the point from which
    // the yolk's drop is measured, so a yolk handed over there still lies in the bowl.
    egg.bowlEggParent = add_frame(items, MANAGER_DonutMaker::kEggInBowl, kEggHeld);
    egg.soundGO = kitchen.sounds.object();
    egg.soundOnMethod = "PlayEggBreakSound";
    egg.methodGO = egg._managerDonut = manager.object();
    egg.methodToCall = "InitialIngredientsTransfered";
    hint_tap(kitchen.ui.hints, object).shown_while([&] { return egg.canIntract && !is_tweening(object); });
    manager.eggGO = object;
}

// The order here is the order of use, since the chain links the tools by index. Fields that an
// entry leaves out keep the defaults of Ingredient, and those it names must stay in the order in
// which the struct declares them.
std::vector<Ingredient> ingredients() {
    return {flour({-.2f, kCreamedLevel, .22f}, .55f, .45f),
            {.name = "Sugar",
             .container = sugar_bag(1.15f),
             .height = 1.15f,
             .spout = {-.2f, 1.05f, 0},
             .tilt = 100,
             .color = 0xFFF0F5,
             .landing = {.38f, kCreamedLevel, .15f},
             .in_bowl = powder_heap(.4f, .34f, 0xFFE3EE),
             .powder_radius = .14f},
            {.name = "BakingPowder",
             .container = tin(.9f, {"Baking", Emblem::Star, 0x9D74F2}),
             .height = .9f,
             .spout = {-.22f, .9f, 0},
             .tilt = 100,
             .color = 0xF4EEFF,
             .landing = {-.05f, kCreamedLevel, -.28f},
             .in_bowl = powder_heap(.3f, .28f, 0xEBE2FF),
             .pour_seconds = 2,
             .powder_radius = .11f},
            {.name = "Milk",
             .container = jug(1.1f),
             .height = 1.1f,
             .spout = jug_spout(1.1f),
             .tilt = 62,
             .color = kMilk,
             .landing = {0, kCreamedLevel + .04f, -.03f},
             .in_bowl = puddle(.8f, kMilk),
             .pour_seconds = 3}};
}

// Each tool arms the next and asks for its banner.
void add_ingredient_chain(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager, Object& items) {
    // Banner i announces tool i + 1: the flour arms the sugar and asks for AddSugarMethod. The
    // list must therefore be one shorter than the ingredients, as the last tool, the milk, reports
    // to the manager instead. With too few tools, at() throws.
    constexpr std::array kBanners{"AddSugarMethod", "AddBakingPowderMethod", "AddMilkMethod"};
    std::vector<Ref<Bread_FlourBag>> tools;
    for (const Ingredient& each : ingredients()) tools.push_back(add_ingredient<Bread_FlourBag>(kitchen, items, each));
    for (size_t i = 0; i < kBanners.size(); i++) {
        tools[i]->methodGO = tools.at(i + 1)->object();
        tools[i]->_managerDonut = manager.object();
        tools[i]->ItemTextMethod = kBanners[i];
        tools[i]->TextCanUse = true;
    }
    tools.back()->methodGO = manager.object();
    tools.back()->methodToCall = "AllIngredientsTransfered";
    manager.flourBag = tools.front()->object();
}

// The radius is taken from the bowl at both levels, so the surface widens with the wall as it
// rises.
Object& add_dough(const MixingPass& pass, const Model& top, float from, float to) {
    return add_rising_fill(pass.mixture, "Dough", top, {from, bowl_inner_radius(1, from)},
                           {to, bowl_inner_radius(1, to)}, 4.5f);
}

}  // namespace

void add_mixing(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager) {
    Object& bowl = add_standing(kitchen.root, "MixingBowl", {}, mixing_bowl(1, 0xFF7A9F));
    manager.bowlGO = bowl;
    manager.bowlIngredientsPos = kitchen.root.add_child("BowlPlace");
    manager.bowlDoughMixer = kitchen.root.add_child("BesideMixer", {kBowlBesideMixer});
    manager.cam_initialTransferPos = add_station(kitchen, "AtBowl", kBowlView);
    manager.camDoughMixerPos = add_station(kitchen, "AtMixer", kMixerView);

    // Both passes come first because the ingredients need their items to land in, and the doughs
    // need their mixtures.
    const MixingPass first = add_mixing_pass(bowl), second = add_mixing_pass(bowl);
    add_butter(kitchen, manager, first.items);
    add_egg(kitchen, manager, first.items);
    add_ingredient_chain(kitchen, manager, second.items);

    Object& creamed = add_dough(first, marbled_batter(1, kCreamed, 0xFFB52E), .2f, kCreamedLevel);
    // Starts at .44, just above the creamed dough's .42, so that the two surfaces do not lie in
    // one plane.
    Object& batter = add_dough(second, swirled_batter(1, kDonutBatter), kCreamedLevel + .02f, kBatterLevel);
    const Mixer one = add_mixer(kitchen, "FirstMixer", bowl, first, creamed, 0x62C8F5);
    const Mixer two = add_mixer(kitchen, "SecondMixer", bowl, second, batter, 0x62C8F5);
    one.head._manager = two.head._manager = manager.object();
    one.head.managerMethodToCall = "ButterEggBlended";
    two.head.managerMethodToCall = "DonutMixtureBlended";
    manager.firstMixer = one.object.hide();
    manager.firstMixerTop = one.head.object();
    manager.secondMixer = two.object.hide();
    manager.secondMixerTop = two.head.object();
}
