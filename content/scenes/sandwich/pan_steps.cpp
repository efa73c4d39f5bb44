/*
 * Builds the two pan steps of the sandwich: a bowl of butter that is dragged over the pan and
 * tipped, then a plate with two sausages that slides in beside the stove. Both builders place
 * their props, wire the drag tools and hand the manager what it drives. The animators start
 * disabled, and the sausage plate and its drop zone start hidden. Hints and the lift over the
 * stove are lambdas that read live objects while the scene runs, so those objects have to live as
 * long.
 */
#include "content/art/attach.h"
#include "content/props/browning.h"
#include "content/props/food/eggs.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/diner/stations.h"
#include "content/scenes/sandwich/steps.h"
#include "content/sound/effects.h"
#include "shell/sausage_move.h"

namespace {

using Bowl = susuage::Sausage_ButterBowl;

// The bowl's tool works in units of its own, which this shrinks to the stage's. Sizes meant in
// stage units are divided by it: a collider .55 wide is passed as 2.5.
constexpr float kBowlFrameScale = .22f;
constexpr Vec3 kBowlOverPan{.36f, .66f, 0};
constexpr float kSausageLength = .62f;
constexpr float kPlateRadius = .42f;

// The tools travel as low as the counter. This keeps a look above the stove and the pan's rim all the same.
void ride_over_stove(Object& tool, Object& look, const Object& pan) {
    every_step(tool, [&tool, &look, &pan] {
        const Vec3 at = pan.to_local(tool.position());
        const float x = std::abs(at.x), rim = kPanHeight * kPanRadius;
        // Zero over the pan's middle, so that a tool can go down into it, the full rim from .2 to
        // .76 out, then sinking to -kInPan.y at kBesideStove.x.
        const float floor = rim * ramp(.03f, .2f, x) - (kInPan.y + rim) * ramp(.76f, kBesideStove.x, x);
        look.set_position(tool.position() + kUp * std::max(0.f, floor - at.y));
    });
}

Animator& add_melting(Object& butter) {
    Object& pat = add_model(butter, "Pat", {}, butter_block(.3f));
    Object& pool = add_model(butter, "Pool", {.scale = Vec3(0)}, puddle(.4f, 0xFFD957));
    Clip melt("Melt", 3);
    melt.scale(pat, {{0, Vec3(1)}, {2, {.9f, .35f, .9f}}, {3, {.5f, 0, .5f}}});
    // Until the clip runs the pool has no size and cannot be seen. It is fully spread at 2.6,
    // before the pat has gone flat at 3.
    melt.scale(pool, {{0, {.2f, .5f, .2f}}, {2.6f, {1, .3f, 1}}});
    Animator& melting = butter.add<Animator>().add(std::move(melt));
    melting.disable();
    return melting;
}

// The bowl tips, and the butter slides over its lip and drops into the pan.
Animator& add_tipping(const Diner& diner, Object& bowl, Object& holder, Object& butter, Object& pan) {
    // Kept as a copy, because the clip itself goes on to change the butter's local position.
    const Vec3 seat = butter.local_position();
    Clip tip("Tip", 1.3f);
    tip.angles(bowl, {{0, Vec3(0)}, {.6f, {65, 0, 0}}});
    tip.value(
        [&, seat](float fall) {
            const Vec3 from = holder.to_world(seat + Vec3(-.18f, .14f, 0) * ramp(0, .5f, fall));
            // Stays 0 for the first half, while the butter slides, then grows as a square so that
            // the drop gathers speed: at .925 seconds fall is .75 and dropped is .25.
            const float dropped = std::pow(std::max(0.f, 2 * fall - 1), 2.f);
            butter.set_position(glm::mix(from, pan.position(), dropped));
            butter.set_rotation(approach(holder.rotation(), kNoRotation, dropped));
        },
        {{.4f, 0}, {1.1f, 1, Ease::Linear}});
    tip.call(1.1f, [&plop = diner.add_effect(effects::into_bowl)] { play_effect(plop); });
    tip.event(1.3f, "ButterTransfered");
    Animator& tipping = bowl.add<Animator>().add(std::move(tip));
    tipping.disable();
    return tipping;
}

Object& add_sausage(SandwichManager& manager, Object& plate, Object& pan, std::string name, float z) {
    Object& object = plate.add_child(std::move(name), {{0, kPlateFloor * kPlateRadius + .01f, z}});
    ride_over_stove(object, add_browning_sausage(object, kSausageLength, manager.matCookedSausage), pan);
    auto& tool = object.add<susuage::Sausage_SausageToPan>();
    // The sausage must be in its place by now, since wire_tool stores that as the resting one. The
    // colliders are .26 deep and lie .28 apart, so on the plate they do not overlap.
    wire_tool(tool, {kSausageLength, .2f, .26f}, kUp * .08f, manager, "SausageTransferedToPan");
    tool.methodToCall2 = "SausageTransferedToPlate";
    // Counted from the plate once it stands beside the stove. The pair lies a little closer in the
    // pan: z goes from .14 to .119.
    tool.frypanPos = kInPan - kBesideStove + Vec3(0, .01f, z * .85f);
    return object;
}

// One hand at a time: the second sausage has its turn when the first has arrived. Neither shows before the plate has
// slid in beside the stove.
void add_sausage_hints(const Diner& diner, SandwichManager& manager, Object& pan) {
    auto &first = manager.sausage1->require<susuage::SandwichTool>(),
         &second = manager.sausage2->require<susuage::SandwichTool>();
    const Object& plate_zone = manager.plateCollider;
    const auto& slide = manager.sausagePlate->require<susuage::Move>();
    for (susuage::SandwichTool* tool : {&first, &second}) {
        // Holds the tool by value, because the hints keep copies of this after the loop variable
        // is gone.
        auto waits = [&first, &slide, tool] {
            const bool plate_in = glm::distance(slide.object().position(), slide.pos) < .01f;
            return plate_in && tool->canMove && (tool == &first || !first.canMove);
        };
        const HintPoint from{tool->object(), kUp * .06f};
        // The plate's zone picks the goal: the pan while it is hidden, the plate while it is
        // shown. A sausage therefore has one hand at most.
        hint_drag(diner.ui.hints, from, pan).shown_while([=, &plate_zone] {
            return waits() && !plate_zone.is_shown();
        });
        hint_drag(diner.ui.hints, from, manager.sausagePlate).shown_while([=, &plate_zone] {
            return waits() && plate_zone.is_shown();
        });
    }
}

}  // namespace

void add_butter(const Diner& diner, SandwichManager& manager, Object& pan) {
    // Turned so that the bowl, which leaves along its -z, leaves to the right.
    const Vec3 frame_angles{0, -90, 0};
    // Worked backwards: kOverPan, scaled and turned by the frame, has to land on kBowlOverPan, so
    // that offset is taken off the origin.
    const Vec3 origin = kStovePlace + kBowlOverPan - from_euler(frame_angles) * Bowl::kOverPan * kBowlFrameScale;
    Object& frame = diner.stage.add_child("ButterFrame", {origin, frame_angles, Vec3(kBowlFrameScale)});
    Object& object = frame.add_child("ButterBowl").set_position(diner.stage.to_world(kStovePlace + kBesideStove));
    Object& look =
        add_standing(object, "Model", {{}, -frame_angles, Vec3(1 / kBowlFrameScale)}, small_bowl(.26f, 0x5BC0F8));
    ride_over_stove(object, look, pan);
    Object& butter = look.add_child("Butter", {kUp * .13f});

    auto& bowl = object.add<Bowl>();
    wire_tool(bowl, Vec3(.55f, .34f, .55f) / kBowlFrameScale, kUp * .15f / kBowlFrameScale, manager,
              "ButterTransfered");
    bowl.butterParent = manager.butterParent = butter;
    bowl.fryingPan = pan;
    // The butter must already sit in the bowl, as add_tipping takes its present place for the
    // start of the slide.
    bowl._anim = add_tipping(diner, object, look, butter, pan);
    manager._butterMeltingAnim = add_melting(butter);
    hint_drag(diner.ui.hints, {object, kUp * .15f}, {pan, kUp * .1f})
        .shown_while(
            [&bowl, in_view = diner.looks_from(manager.cam_sausageFrypanPos)] { return bowl.canMove && in_view(); });
}

void add_pan_sausages(const Diner& diner, SandwichManager& manager, Object& pan) {
    const Vec3 place = kStovePlace + kBesideStove;
    Object& dish = add_standing(diner.stage, "SausagePlate", {place + Vec3(2.2f, 0, 0)}, plate(kPlateRadius)).hide();
    auto& slide = dish.add<susuage::Move>();
    slide.pos = diner.stage.to_world(place);
    slide.canMove = true;
    when_shown(dish, [&sounds = diner.sounds] { sounds.PlayToolBeginSound(); });

    manager.sausagePlate = dish;
    manager.plateCollider = add_drop_zone(dish, susuage::kPlateTag, {1.4f, 2.4f, 2}, {.5f, 1, 0}).hide();
    manager.matCookedSausage = browning_material();
    manager.sausage1 = add_sausage(manager, dish, pan, "FirstSausage", -.14f);
    manager.sausage2 = add_sausage(manager, dish, pan, "SecondSausage", .14f);
    // Comes last, because it reads the plate, its zone and both sausages back from the manager.
    add_sausage_hints(diner, manager, pan);
}
