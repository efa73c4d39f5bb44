/*
 * Builds the opening step, in which two sausages brown on a grill. One number drives it: a clip
 * raises the holder's alpha from 0 to 1, the timer dial copies it, and reaching 1 hides the dial,
 * stops the frying sound and sets off the cheer. The grill stands on the scaled stage, while the
 * sausages and their holder hang from the root in world units, so places are converted with
 * to_world on the way between them.
 */
#include "content/art/attach.h"
#include "content/props/browning.h"
#include "content/props/effects.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/grill.h"
#include "content/props/staging.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/one_pot/steps.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "games/common/moves.h"

namespace {

constexpr float kGrillWidth = 1.45f;
// kGrillHeight is a proportion of the grill's width, so the sausages stay on the grate if the
// width changes.
constexpr float kGrateHeight = kGrillHeight * kGrillWidth;
constexpr float kGrillingTime = 8;
// The sausages are laid out in world units, as their component keeps them.
constexpr float kSausageLength = 5.8f, kSausageThickness = kSausageLength * .2f;

void add_coal(const GrillParts& grill) {
    auto& coal = grill.object.add<susuage::Sausage_CoalBurning>();
    coal.matCoal = grill.glow;
    Clip glow("Glow", 1.8f);
    // The first and last keys are equal, so the glow does not jump when the loop starts again.
    glow.field(coal, coal.alpha, {{0, .6f}, {.9f, 1}, {1.8f, .6f}}).looping();
    grill.object.add<Animator>().add(std::move(glow));
}

// `place` is in stage units. The material is shared through the holder and must be set there
// before this is called.
Object& add_sausage(const Diner& diner, susuage::SausageGrillPortion& holder, std::string name, Vec3 place) {
    Object& object = holder.object().add_child(std::move(name), {diner.stage.to_world(place)});
    add_browning_sausage(object, kSausageLength, holder.matCookedSausage);
    object.add<BoxCollider>(Vec3(kSausageLength, 2, 2.2f), kUp * .6f);
    object.add<susuage::Sausage_SausageGrill>().returningPos = object.position();
    return object;
}

// Where they meet, one rolls over the other rather than through it.
void roll_over(Object& upper, const Object& lower) {
    every_step(upper, [&, &look = *upper.find_child("Food")] {
        // Both gaps must be small for a lift. The sausages start 3.2 apart in x, well within their
        // length of 5.8, but 3 apart in z, beyond 1.16 * 1.3 = 1.508, so neither is raised. At a z
        // gap of .3 the lift is a whole thickness.
        const Vec3 gap = glm::abs(upper.position() - lower.position());
        const float meeting =
            ramp(kSausageLength, kSausageLength - 1, gap.x) * ramp(kSausageThickness * 1.3f, .3f, gap.z);
        // Only the look is raised. Moving the object itself would alter the position that its
        // component keeps and that the gap is measured from.
        look.set_local_position(kUp * kSausageThickness * meeting);
    });
}

void add_sizzle(const Diner& diner, susuage::SausageGrillPortion& holder) {
    const FillBar timer = add_timer_dial(diner.ui.canvas, "GrillTimer");
    const Vec3 grate = diner.stage.to_world(kUp * kGrateHeight);
    add_particles(holder.object(), grate + kUp * 2.f, rising_steam(.3f * diner.unit)).recipe.rate = 4;
    add_particles(holder.object(), grate, sizzling_fat(.5f * diner.unit));
    every_step(timer.object, [&holder, &fill = timer.fill] { fill.fill_amount = holder.alpha; });
    when(
        holder.object(), [&holder] { return holder.canIntract; },
        [&sounds = diner.sounds] { sounds.PlayFryingSound(); });
    auto grilled = [&holder] { return holder.alpha >= 1; };
    when(holder.object(), grilled, [&dial = timer.object, &sounds = diner.sounds] {
        dial.hide();
        sounds.StopFryingSound();
    });
    // Takes stage units, unlike the particles above, which hang from the holder and need world
    // ones.
    diner.cheer_when(kUp * (kGrateHeight + .1f), grilled);
}

}  // namespace

Object& add_grilling(const Diner& diner, OnePotManager& manager) {
    // A narrower screen steps back a little, and its props stand nearer and smaller, so that they stay whole.
    const float narrow = narrowness(16.f / 9);
    cut_to_station(diner.camera, diner.add_station("GrillView", {{0, .46f, -.04f}, 1.78f + .3f * narrow, 45}));
    // add_baking finds this object by its name, to learn when the grill has gone.
    Object& station = diner.stage.add_child("GrillStation");
    add_coal(add_grill(station, {}, kGrillWidth));
    // Wide enough apart that the grill's handles stand clear of the props on either side.
    add_model(station, "Dressing", {{0, 0, .68f}}, station_dressing(2.25f - .3f * narrow, .6f - .16f * narrow));

    auto& holder = diner.root.add_child("Grilling").add<susuage::SausageGrillPortion>();
    holder.matCookedSausage = browning_material();
    holder.sausage1 = add_sausage(diner, holder, "FirstSausage", {-.16f, kGrateHeight, -.15f});
    holder.sausage2 = add_sausage(diner, holder, "SecondSausage", {.16f, kGrateHeight, .15f});
    roll_over(holder.sausage1, holder.sausage2);
    Clip cook("Cook", kGrillingTime);
    cook.field(holder, holder.alpha, {{0, 0}, {kGrillingTime, 1, Ease::Linear}});
    holder._anim = holder.object().add<Animator>().add(std::move(cook));
    // Held back so that the browning does not run from the moment the scene opens; the holder
    // keeps the animator to start it by.
    holder._anim->disable();
    holder._manager = manager.object();
    holder.methodToCall = "SausageGrillDoneE";
    add_sizzle(diner, holder);
    hint_shake(diner.ui.hints, {holder.sausage1, kUp * .5f}).shown_while([&holder] { return holder.canIntract; });

    Button& done = diner.add_done_button("GrillDone");
    done.on_click.add(manager, &OnePotManager::SausageGrillDoneButtonMethod);
    manager._sausageGrillPortion = holder;
    manager.sausageGrillDoneBtn = done.object();
    // Handed on to add_greasing, which hides it. The sausages are not among its children, so
    // hiding it leaves them as they are.
    return station;
}
