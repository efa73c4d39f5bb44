/*
 * Builds the sugar box and the scales on which the bowl is filled. The box has two layers: the
 * outer object takes the finger and is tipped by its component, while the child "Look" is the bag
 * that is seen, placed anew at every step from how far the outer one has tipped. The pouring sugar
 * and the needle follow the component's state in the same way. add_sugar_box comes first, as the
 * wiring looks for that child.
 */
#include "content/scenes/bakery/sugar_station.h"

#include "content/art/attach.h"
#include "content/props/effects.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/scales.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "engine/physics/collider.h"
#include "games/cupcake_pancake/sugar_powder.h"

namespace {

constexpr float kBoxHeight = .56f;
// It stands on the counter beside the bowl, and while it is held it is lifted over the bowl and tipped.
constexpr Vec3 kBoxOnCounter{8.98f, kCounterTop + kBoxHeight / 2, 8.98f};
constexpr Vec3 kBoxOverBowl{8.62f, .86f, 9.05f};
constexpr Vec3 kFullPile{.0505f, .101f, .0505f};

// How far the component has tipped the box, 0 standing to 1 pouring.
float tipped(const Object& box) {
    return std::clamp(angle_between(0, box.local_angles().z) / SugarPowder::kTipped.z, 0.f, 1.f);
}

}  // namespace

Object& add_sugar_box(const Bakery& bakery) {
    Object& box = bakery.root.add_child("SugarBox", {kBoxOnCounter, SugarPowder::kUpright}).hide();
    // Undoes the box's own upright angles, so the bag is drawn straight.
    Object& look = box.add_child("Look", {.angles = -SugarPowder::kUpright});
    add_model(look, "Model", {kUp * -kBoxHeight / 2.f}, sugar_bag(kBoxHeight));
    box.add<BoxCollider>(Vec3(.6f, .7f, .45f));
    when_shown(box, [&look] { scale_from(look, Vec3(0), {.time = .4f, .ease = Ease::OutBack}); });
    // An open bag pours only when it is tipped further than the component tips it, and only over the bowl.
    every_step(box, [&box, &look, &root = bakery.root] {
        // The lift runs ahead of the tilt, so the bag is nearly over the bowl before it leans. At
        // held = .5 it has gone .75 of the way but turned only about a fifth.
        const float held = tipped(box), lifted = 1 - (1 - held) * (1 - held);
        look.set_position(root.to_world(box.local_position() + (kBoxOverBowl - kBoxOnCounter) * lifted));
        look.set_angles({0, 0, SugarPowder::kTipped.z * -1.7f * glm::smoothstep(.3f, 1.f, held)});
    });
    return box;
}

void wire_sugar_station(const Bakery& bakery, ToppingManager& manager, SugarPowder& box, const MixingBowl& bowl) {
    // Scales the model so that its height just fills the gap between the counter and the bowl.
    const float width = (kBowlOnScales.y - kCounterTop) / kScalesHeight;
    const ScalesParts scales = add_scales(bakery.root, {{kBowlOnScales.x, kCounterTop, kBowlOnScales.z}}, width);
    manager.weightMachine = scales.object;
    manager.bowlGO = bowl.object;
    manager.sugarBox = box.object();
    manager.camSugarBox = add_station(bakery, "SugarView", {8.3f, .34f, 9}, 2.25f, 27);

    const Staged pile = stage_growth(bowl.ingredients, "SugarPile", kFullPile, {0, .1f, .08f});
    attach(pile.model, powder_heap(.27f, .25f, 0xFFF6FA));
    box.sugarPowderBowl = pile.mover;
    every_step(scales.object, [&box, &needle = scales.needle] {
        // The needle starts at 120 degrees and goes back 2 for each count, reaching 0 at a count
        // of 60.
        needle.set_local_angles({0, 0, 120 - box.count * 2});
    });

    ParticleRecipe sugar = falling_powder(.09f, kBowlOnScales.y + .2f);
    sugar.plays_when_shown = false;
    box._particle = add_particles(*box.object().find_child("Look"), {-.08f, kBoxHeight * .45f, 0}, sugar);
    every_step(box.object(), [&box] { box._particle->emission = tipped(box.object()) > .9f; });

    hint_hold(bakery.ui.hints, box.object()).shown_while([&box] { return !box.isDone; });
    when(
        box.object(), [&box] { return box.isDone; }, [&sounds = bakery.sounds] { sounds.PlayDoneEffectSound(); });
}
