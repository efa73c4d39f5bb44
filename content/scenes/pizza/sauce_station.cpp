// The pot, what goes into it, and the stove.
#include "content/props/food/fillings.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/stove.h"
#include "content/props/kitchen/vessels.h"
#include "content/scenes/pizza/tools.h"
#include "engine/core/application.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/pizza/sauce_pot.h"
#include "games/pizza/stove_switch.h"

namespace {

using Manager = MANAGER_PizzaMaking;

constexpr float kPotRadius = 1.2f;
constexpr float kRim = kPotRadius * kPotHeight;
constexpr Tint kPotColor = 0xFFB53F;
constexpr float kPotMiddle = Manager::kPotByBlender.y - kPizzeriaTop;
constexpr float kStoveWidth = 3.1f;
constexpr Vec3 kOverhead{0, 7, 0};  // where the dishes and shakers wait

// The pot as it is seen follows the one that the components move: lifted onto our stove and over our blender, which are
// both taller than their numbers allow for.
Object& add_pot_look(PotForSauce& pot) {
    Object& object = pot.object();
    Object& lifted = object.add_child("Lifted");
    // The lid and what goes in ride along with the body, but are not part of it.
    Object& look = lifted.add_child("Pot", {kUp * -kPotMiddle});
    add_standing(look, "Body", {}, ::pot(kPotRadius, kPotColor));
    every_step(object, [&, over_jar = 0.f]() mutable {
        const Vec3 at = object.position();
        const float hob = kPizzeriaTop + kStoveHeight * kStoveWidth + kPotMiddle - StoveBtn::kPotOnStove.y;
        const float on_stove = 1 - ramp(2.4f, 4.4f, std::abs(at.x - StoveBtn::kPotOnStove.x));
        const float wanted = pot.isCollided ? (at.y - Manager::kPotByBlender.y) * .6f : 0;
        over_jar = glm::mix(over_jar, wanted, std::min(1.f, frame_time() * 20));
        lifted.set_position(at + kUp * (hob * on_stove + over_jar));
    });
    return look;
}

void collect_renderers(const Object& object, std::vector<MeshRenderer*>& found) {
    for (const auto& component : object.components())
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) found.push_back(renderer);
    for (const auto& child : object.children()) collect_renderers(*child, found);
}

// Whether the part's bounds, seen from the camera, reach into the picture. A flat part is a soft shadow, which fades
// out before its corners: only the round within its bounds counts.
bool in_picture(const Camera& camera, MeshRenderer& part) {
    const ScreenProjection on_screen(camera);
    const Bounds bounds = part.world_bounds();
    const Vec3 middle = (bounds.min + bounds.max) / 2.f, half = (bounds.max - bounds.min) / 2.f;
    const bool flat = half.y < .01f;
    constexpr int kRoundPoints = 16;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int i = 0; i < (flat ? kRoundPoints : 8); i++) {
        const float turn = i * kTau / kRoundPoints;
        const Vec3 at = flat ? middle + Vec3(half.x * std::cos(turn), 0, half.z * std::sin(turn))
                             : Vec3{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                                    i & 4 ? bounds.max.z : bounds.min.z};
        const Vec3 seen = on_screen.world_to_screen(at);
        if (seen.z <= 0) continue;
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    const Vec2 picture = screen_size();
    return high.x > 0 && high.y > 0 && low.x < picture.x && low.y < picture.y;
}

// The lid's moves are a few hundredths long; its frame makes them reach from the rim to the counter beside the pot. It
// is turned a little, so that the lid set down on the right, by the blender, lies towards the back, clear of the
// picture's side and of the stove beyond it, and the one set down on the left lies a little forward.
void add_lid(const Pizzeria& pizzeria, PotForSauce& pot, Object& look) {
    constexpr float kTurn = -8;
    const float tall = kRim / (PotForSauce::kLidOn.y - PotForSauce::kLidAside.y);
    const Vec3 scale{2.75f / PotForSauce::kLidAside.x, tall, tall};
    pot.pot = &look.add_child("LidFrame", {.at = kUp * (kRim - PotForSauce::kLidOn.y * tall), .scale = scale})
                   .set_local_angles({0, kTurn, 0});
    pot.potCap = pot.pot->add_child("PotLid", {PotForSauce::kLidOn});
    add_model(pot.potCap, "Model", {.scale = 1.f / scale}, pot_lid(kPotRadius, kPotColor));
    pot.potCapParent = pizzeria.root.add_child("LidRest");

    const HintPoint knob{pot.object(), kUp * .6f};
    pot.potCapHint = hint_swipe(pizzeria.ui.hints, knob, {-170, 20}).hidden();
    pot.hint2 = hint_swipe(pizzeria.ui.hints, knob, {170, 20}).hidden();
}

// Frames a group so that its things are laid out in the room's coordinates while it is at the local position `at_hand`.
Staged stage_group(Object& root, std::string name, Vec3 at_hand, Vec3 at_first) {
    Object& mover = root.add_child(std::move(name), {at_first}).hide();
    return {mover, mover.add_child("Things", {-at_hand})};
}

void add_vegetables(const Pizzeria& pizzeria, PotForSauce& pot, Object& contents) {
    const Vec3 at_hand = Manager::kVegetablesGone - kOverhead;
    const Staged dishes = stage_group(pizzeria.root, "Vegetables", at_hand, at_hand);
    FlourExtraIngredients& group = add_ingredient_group(pizzeria, dishes.mover, "SauceVegiDoneNowSaltEtcE", 3);
    pizzeria.manager.sauceVegiParent = dishes.mover;
    pot._ingredients = group;

    struct Vegetable {
        const char* name;
        Model piece;
        Tint dish;
        Vec3 place;
    };
    const Vegetable vegetables[] = {{"Tomatoes", tomato_slice(.55f), 0x7CD0FF, {2.5f, 0, -.95f}},
                                    {"Onions", onion_ring(.5f), 0xFFE27A, {3.65f, 0, .3f}},
                                    {"Peppers", pepper_ring(.5f), 0xFF9DBE, {2.5f, 0, 1.5f}}};
    int seed = 0;
    for (const Vegetable& vegetable : vegetables) {
        constexpr float kHeight = .6f;
        const Model dish = small_bowl(.8f, vegetable.dish).transform(at().scale(1, .6f, 1));
        Object& object = add_carried(dishes.model, {vegetable.name,
                                                    dish,
                                                    {1.55f, kHeight},
                                                    kPotPlace + vegetable.place,
                                                    SauceIngredient::kOverPot,
                                                    kPotPlace + Vec3(1, 2.15f, 0)});
        auto& tray = object.add<SauceIngredient>();
        tray.itemsToDrop = add_model(object, "Pieces", {kUp * .06f}, strewn(vegetable.piece, 7, .46f, ++seed, 16));
        tray.bowlItems = add_model(contents, std::string("Chopped") + vegetable.name, {kUp * (.55f + seed * .06f)},
                                   strewn(vegetable.piece, 7, .82f, seed, 18))
                             .hide();
        when_shown(tray.bowlItems, [&sounds = pizzeria.sounds] { sounds.PlayEggDropSound(); });
        join_group(pizzeria, tray, group, pot.object());
        sound_in_and_out(pizzeria, tray);
    }
}

void add_seasonings(const Pizzeria& pizzeria, PotForSauce& pot, Object& contents) {
    const Staged shakers =
        stage_group(pizzeria.root, "Seasonings", Manager::kExtrasAtHand, Manager::kExtrasAtHand + kOverhead);
    FlourExtraIngredients& group = add_ingredient_group(pizzeria, shakers.mover, "SauceExtraIngredientsDoneE", 2);
    group.canOperate = true;
    pizzeria.manager.sauceExtraIngredientsParent = shakers.mover;

    const Vec3 landing = kPotPlace + kUp * .85f;
    // Each hops home from over the pot in a straight line: the further one waits in front of the nearer one and beside
    // it, so that its way home passes in front of it.
    const Seasoning seasonings[] = {
        {{"Herbs", Emblem::Leaf, 0x52C940}, 0x4CAF45, kPotPlace + Vec3(2.2f, 0, .9f), landing},
        {{"Spice", Emblem::Heart, 0xFA5550}, 0xC9502E, kPotPlace + Vec3(3.1f, 0, -.8f), landing}};
    int seed = 0;
    for (const Seasoning& seasoning : seasonings) {
        SaltBottle& shaker = add_seasoning(shakers.model, seasoning);
        shaker.colliderName = pot.object().name;
        const Model flake(ball({.07f, .025f, .045f}, 5), seasoning.color);
        add_deposit(contents, kUp * .86f, strewn(flake, 30, .9f, ++seed), shaker.particle, 1.6f);
        join_group(pizzeria, shaker, group, pot.object());
    }
}

void add_cooking(const Pizzeria& pizzeria, Object& pot, Object& look, Object& contents) {
    const Vec3 place{StoveBtn::kPotOnStove.x, kPizzeriaTop, StoveBtn::kPotOnStove.z};
    const StoveParts stove = add_stove(pizzeria.root, {place}, kStoveWidth, 0xB896FF);
    // No framing of the sauce view shows the lid set down on the pot's left whole and not the corner of the stove
    // beyond it, and the wide views of the bottles and the mixer see that corner at their edge too. The stove is drawn
    // from when the seasonings are in and the view has stepped away from it (it comes into being only where the
    // picture does not reach, and comes in at the side as the camera goes to it). It goes once the camera has gone
    // towards the blender and none of it is in the picture, or at the latest when the pot reaches the blender: the
    // blender's view leans away from the stove, and the pot's lid set down there hides what its edge would show.
    std::vector<MeshRenderer*> parts;
    collect_renderers(stove.object, parts);
    for (MeshRenderer* part : parts) part->set_enabled(false);
    const auto& seasonings = pizzeria.manager.sauceExtraIngredientsParent->require<FlourExtraIngredients>();
    every_step(stove.object, [parts, &pot, &seasonings, &lens = pizzeria.camera, drawn = false]() mutable {
        const bool seasoned = seasonings.toolDoneCount > seasonings.maxDoneCount;
        const bool at_the_blender = pot.require<PotForSauce>().isCollided;
        const bool wanted =
            pot.is_shown() && seasoned && !at_the_blender && lens.object().position().x > Manager::kPotByBlender.x;
        if (wanted == drawn) return;
        if (!at_the_blender && std::ranges::any_of(parts, [&](auto* it) { return in_picture(lens, *it); })) return;
        drawn = wanted;
        for (MeshRenderer* part : parts) part->set_enabled(drawn);
    });
    auto& knob = stove.knob.object.add<StoveBtn>();
    wire_switch(pizzeria, knob, stove.knob, "StoveKnob");
    knob._manager = pizzeria.manager;
    knob.potSauce = pot;
    knob.fireFlameGO = stove.flame;
    knob.hintGO = hint_tap(pizzeria.ui.hints, stove.knob.object).hidden();
    knob.potSteamParticle = add_particles(look, kUp * kRim, rising_steam(kPotRadius)).object().hide();
    pizzeria.manager._stoveBtn = knob;

    // The tall flame goes as the pot comes down on it; a low one burns on, and the lid rattles.
    Object& simmer = add_stove_flame(stove.object, kStoveWidth).set_local_scale({1.15f, .6f, 1.15f});
    Object& lid = *look.find_child("PotLid")->find_child("Model");
    ParticleSystem& wisps = add_particles(look, kUp * kRim, rising_steam(kPotRadius * .7f));
    every_step(stove.object, [&] {
        const bool lit = knob.mat->texture == knob.texButtonOn, boiling = lit && !knob.fireFlameGO->is_shown();
        simmer.set_active(lit);
        wisps.emission = boiling;
        lid.set_local_position(kUp * (boiling ? .006f * std::abs(std::sin(time_since_scene_load() * 11)) : 0));
    });
    Object& stewed =
        add_model(contents, "Stewed", {kUp * .74f}, swirled_batter(kPotRadius * kPotInnerRadius, kTomatoSauce));
    stewed.hide();
    when_shown(knob.potSteamParticle, [&stewed] { stewed.show(); });
}

}  // namespace

void add_sauce_station(const Pizzeria& pizzeria) {
    Object& object = pizzeria.root.add_child("PotForSauce", {kPotPlace + kUp * kPotMiddle}).hide();
    object.add<BoxCollider>(Vec3(2.4f, 1.9f, 2.2f), kUp * .1f).as_trigger();
    add_kinematic_body(object);
    add_drop_zone(object, 1.6f);
    sound_on_press(object, pizzeria.sounds._toolbeginSound);

    auto& pot = object.add<PotForSauce>();
    pot._manager = pizzeria.manager;
    pot.returningPos = Manager::kPotByBlender;
    pizzeria.manager._potForSauce = pot;
    pizzeria.manager.potForSauce = object;

    Object& look = add_pot_look(pot);
    Object& contents = look.add_child("PotContents");
    add_lid(pizzeria, pot, look);
    add_vegetables(pizzeria, pot, contents);
    add_seasonings(pizzeria, pot, contents);
    add_cooking(pizzeria, object, look, contents);
}
