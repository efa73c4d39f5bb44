/*
 * Builds the mixing bowl and, in a separate step, equips it for pouring its batter out. The bowl
 * is made first, with an empty child for its ingredients; wiring then needs a BatterBowl component
 * on the bowl's object. The draining batter, the stream and the tongue of batter at the edge all
 * share one lip, and the component's flag for transferring decides when the touch sound and the
 * drag hint apply.
 */
#include "content/scenes/bakery/mixing_bowl.h"

#include "content/art/attach.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/sound/effects.h"
#include "content/sound/touch_sound.h"
#include "engine/physics/rigid_body.h"
#include "games/cake/batter_bowl.h"

namespace {

constexpr float kRim = kMixingBowlRadius * kBowlHeight;
// On the bowl's left, at x = -0.446 (0.46 * 0.97), and 0.02 above the rim.
constexpr Vec3 kLip{-kMixingBowlRadius * .97f, kRim + .02f, 0};
constexpr Vec3 kRestingPlace{8.85f, kCounterTop, 9.029f};

float inner_radius(float y) { return bowl_inner_radius(kMixingBowlRadius, y); }

// With a body under its swirled top, so that it stays a dollop as it slides out.
Model batter_model(Tint color) {
    Profile body{{0, kMixingBowlRadius * kBowlFloor}};
    // The heights must rise, ending at the batter's level where the swirled top sits. Each ring
    // keeps to 97% of the bowl's inner radius there, so that the body stays inside the wall.
    for (float y : {.09f, .14f, .2f, kBatterLevel}) body.push_back({inner_radius(y) * .97f, y});
    return Model(lathe(body, 24, 1), glossy(color))
        .add(swirled_batter(inner_radius(kBatterLevel), color), at(kUp * kBatterLevel));
}

}  // namespace

MixingBowl add_mixing_bowl(const Bakery& bakery, Vec3 at, Tint color) {
    Object& bowl = add_standing(bakery.root, "MixingBowl", {at}, mixing_bowl(kMixingBowlRadius, color));
    return {bowl, bowl.add_child("Ingredients")};
}

// The steps and hints set up here keep references to the component, landing and target, so these
// must live as long as the bowl is in use.
void wire_batter_bowl(const Bakery& bakery, BatterBowl& bowl, Tint batter, Object& landing, Object& target) {
    Object& object = bowl.object();
    bowl.cameraGO = bakery.rig.mover;
    bowl.returningPos = kRestingPlace;
    bowl.cakeMixtureForTransfer = add_draining(object, "Batter", batter_model(batter), kLip).hide();

    auto& collider = object.add<BoxCollider>(Vec3(.85f, .45f, .85f), kUp * .2f);
    collider.as_trigger().disable();
    add_kinematic_body(object);
    bowl._boxCollider = collider;
    add_touch_sound(object, effects::pick_up, [&bowl] { return bowl.canTransferMixture; });

    PouringStream& stream = add_stream(object, kLip, {}, .04f, batter);
    stream.target = landing;
    stream.splashes = false;
    bowl.liquidDropping = stream.object();
    bowl._animations = add_drying_up(stream);
    const Shape run = ball({.035f, .11f, .1f});
    Object& tongue = add_model(object, "Tongue", {kLip + Vec3(.05f, -.07f, 0), {0, 0, 18}}, Model(run, glossy(batter)));
    // The tongue shows only while the stream is live.
    every_step(object, [&] { tongue.set_active(stream.is_live()); });

    hint_drag(bakery.ui.hints, {object, kUp * .2f}, {target, kUp * .25f}).shown_while([&] {
        return bowl.canTransferMixture && !is_tweening(target) && !is_tweening(object);
    });
}
