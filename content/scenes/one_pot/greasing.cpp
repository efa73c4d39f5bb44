#include "content/art/attach.h"
#include "content/props/drop_zone.h"
#include "content/props/effects.h"
#include "content/props/food/savouries.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/party.h"
#include "content/props/staging.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/diner/stations.h"
#include "content/scenes/one_pot/bake.h"
#include "content/scenes/one_pot/steps.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

namespace {

using Spray = susuage::Sausage_OilSpray;

constexpr float kCanHeight = .44f;
constexpr float kGreasingTime = 3.5f;
// From where the can stands, which is at the right end of its reach.
constexpr Vec3 kTrayPlace{-.68f, 0, 0};
constexpr Vec3 kCanReach{.22f, kCanHeight + .04f, .22f};

// An island in front of the counter, with what is waiting to go into the tray.
void add_table(Object& set, Object& ingredients) {
    add_model(set, "Table", {{-.5f, -1.8f, -.05f}}, checked_table({4.8f, 1.8f, 2.5f}, .14f, 0x7CD0FF));
    Model dressing;
    dressing.stand(potted_plant(.42f), at(-1.4f, 0, .55f)).stand(utensil_pot(.45f), at(.45f, 0, .6f));
    dressing.stand(plate(.27f), at(-.95f, 0, .6f)).stand(plate(.27f, 0xFFE7AE), at(-.3f, 0, .62f));
    add_model(set, "Dressing", {}, dressing);

    Model waiting;
    for (int i = 0; i < 9; i++)
        waiting.add(sausage_slice(.12f), at(-.95f, .03f, .6f).move(sunflower(i, 9, .15f)).pitch(-14));
    attach(ingredients, waiting.add(fries_heap(.42f, 18), at(-.3f, .02f, .62f)));
}

// A sheen that spreads over the tray's floor, and drops that gather on it.
void add_oil_film(Object& tray, Spray& spray) {
    const float floor = kTraySize.y * .25f + .004f;
    Model drops(lathe({{.32f, 0}, {0, 0}}, 28, 0, squared(5, .62f)), glossy(0xFFC95A));
    for (int i = 0; i < 22; i++) {
        drops.add(ball({.022f, .01f, .022f}, 6), at(sunflower(i, 22, .29f) * Vec3(1, 1, .6f)), glossy(0xFFE88A));
    }
    Object& film = add_model(tray, "OilFilm", {kUp * floor}, drops);
    every_step(tray, [&] { film.set_local_scale(std::sqrt(spray.oilSprayAmount)); });
}

// Its look rises and leans to the left as far as the component has tipped it, with the label kept to the front.
Object& add_can_look(Object& can) {
    Object& look = add_standing(
        can, "Model", {}, spray_can(kCanHeight, {"Oil", Emblem::Drop, 0x52C940}).transform(at(0, -kCanHeight / 2, 0)));
    every_step(can, [&] {
        const float tipped = angle_between(0, can.local_angles().x) / Spray::kSpraying.x;
        look.set_position(can.parent()->to_world(can.local_position() + Vec3(.04f, .13f, 0) * tipped));
        look.set_angles({0, 0, tipped * 42});
    });
    return look;
}

Spray& add_spray(const Diner& diner, Object& set) {
    const Vec3 standing = kUp * kCanHeight / 2.f, away = standing + Vec3(1.7f, 0, 0);
    Object& can = set.add_child("SprayCan", {away, Spray::kResting}).hide();
    can.add<BoxCollider>(kCanReach);
    add_kinematic_body(can);
    auto& spray = can.add<Spray>();
    spray.returningPos = standing;
    spray.moveAwayPos = away;
    spray.yMin = standing.y;

    ParticleRecipe mist = spray_mist(.55f * diner.unit, {-1, 0, 0});
    mist.plays_when_shown = false;
    mist.kill_height = set.to_world(kUp * kTraySize.y * .25f).y;
    spray._ps = add_particles(add_can_look(can), Vec3(-.1f, .44f, 0) * kCanHeight, mist);

    Clip cover("Cover", kGreasingTime);
    cover.field(spray, spray.oilSprayAmount, {{0, 0}, {kGreasingTime, 1, Ease::Linear}});
    spray._anim = can.add<Animator>().add(std::move(cover.event(kGreasingTime, "OilGreased")));
    spray._anim->disable();
    const FillBar bar = add_fill_bar(diner.ui.canvas, "SprayBar", {Icon::Drop, palette::kGold});
    spray.barGO = bar.object;
    spray.fillBar = bar.fill;
    spray._manager = set;
    when_shown(can, [&sounds = diner.sounds] { sounds.PlayToolBeginSound(); });
    hint_swipe(diner.ui.hints, can, {-150, 10}).shown_while([&] { return spray.canMove && !is_tweening(can); });
    return spray;
}

// It begins just clear of the standing can, so that tipping the can is enough to enter it.
Object& add_grease_zone(Object& set, const Spray& spray) {
    Object& zone = set.add_child(Spray::kZoneName).hide();
    Collider& volume = make_drop_zone(zone, Vec3(1.2f, 3, 2), Vec3(-.6f - kCanReach.x * .72f, 1.4f, 0));
    // Each press enters it afresh, even one that catches the can before it has swung back out.
    every_step(zone, [&] { volume.set_enabled(spray.isMouseDown); });
    return zone;
}

}  // namespace

void add_greasing(const Diner& diner, OnePotManager& manager, Object& grill) {
    const Vec3 can_place = diner.stage.to_local({Spray::kFarRight.x, 0, (Spray::kNearLeft.y + Spray::kFarRight.y) / 2});
    // A narrower screen steps back, to keep the props at the table's ends whole.
    manager.cam_BakingTrayGreasing =
        diner.add_station("TrayView", {can_place + Vec3(-.48f, .2f, .1f), 1.4f + .3f * narrowness(16.f / 9), 30});
    Object& set = diner.stage.add_child("Greasing", {can_place}).hide();
    // Otherwise its top peeks in under the bar, and on a wide screen the board's plant and tomatoes, long done with,
    // are cut in the top corner. The camera is at the stove when the set appears, out of sight of both.
    when_shown(set, [&grill, &board = *diner.stage.find_child("BoardDressing")] {
        grill.hide();
        board.hide();
    });
    Object& ingredients = set.add_child("Ingredients");
    add_table(set, ingredients);
    Object& tray = add_standing(set, "EmptyTray", {kTrayPlace}, baking_tray());
    Spray& spray = add_spray(diner, set);
    add_oil_film(tray, spray);
    diner.cheer_when(can_place + kTrayPlace + kUp * .15f, [&spray] { return spray.isDone; });

    auto& holder = set.add<susuage::SausageAndVegiesBakingPortion>();
    holder.oilSpray = spray.object();
    holder.oilSprayCollider = add_grease_zone(set, spray);
    holder.sausageAndVegies = add_model(tray, "Filling", {}, tray_filling()).hide();
    when_shown(holder.sausageAndVegies, [&ingredients, &sounds = diner.sounds] {
        ingredients.hide();
        sounds.PlayGoodJobSound();
    });
    holder._manager = manager.object();
    manager._sausageAndVegiesBakingPortion = holder;
}
