/*
 * Builds the pan, the pancake that fries in it and the stove knob, and wires them to the manager
 * and the batter bowl. Showing the pan makes it glide in beside the bowl, where a batter fill can
 * rise in it. Showing the frying pancake then starts a clip that hides that batter, tosses the
 * pancake and swaps its raw model for the golden one. The pan's parts hang under its "Pan" model,
 * apart from the object that carries the collider and the pan's component.
 */
#include "content/scenes/pancake/frying.h"

#include "content/art/attach.h"
#include "content/props/effects.h"
#include "content/props/food/bakes.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/wiring.h"
#include "content/scenes/bakery/chocolate_station.h"
#include "content/sound/effects.h"
#include "content/sound/touch_sound.h"
#include "games/cupcake_pancake/bowls.h"
#include "games/cupcake_pancake/pancake_manager.h"
#include "games/cupcake_pancake/pancake_stove.h"

namespace {

constexpr float kPanRadius = .43f, kFloor = kPanFloor * kPanRadius;
// The pancake's radius is .75 of the pan's, which leaves a gap of about .11 all round.
constexpr float kWidth = kPanRadius * 1.5f;
constexpr Vec3 kBesideBowl{7.66f, kCounterTop, 9.1f};
constexpr Vec3 kOutOfView{5.3f, kBesideBowl.y, kBesideBowl.z};

// Raw on top until it is tossed; then its golden side is up.
Object& add_frying_pancake(const Bakery& bakery, Object& pan, Object& batter) {
    Object& frying = pan.add_child("FryingPancake").hide();
    const Vec3 lying = kUp * (kFloor + kWidth * kPancakeThickness / 2), tossed = lying + kUp * .5f;
    Model raw(puck(kWidth / 2, kWidth * kPancakeThickness, .02f), glossy(kBatter));
    for (int i = 0; i < 14; ++i) {
        raw.add(ring(.014, .007, 8, 4), at(sunflower(i, 14, kWidth * .4f, kWidth * kPancakeThickness)),
                kBatter.deeper(.3));
    }
    // The flipper's origin is the middle of the pancake's thickness, so the toss turns it about
    // its own centre. Both models hang half a thickness lower to match.
    Object& flipper = frying.add_child("Flipper", {lying});
    const Pose centred{kUp * kWidth * kPancakeThickness / -2.f};
    Object &pale = add_model(flipper, "Raw", centred, raw),
           &golden = add_model(flipper, "Golden", centred, pancake(kWidth));

    Clip fry("Fry", 4);
    fry.position(flipper, {{2.2f, lying}, {2.65f, tossed, Ease::OutQuad}, {3.1f, lying, Ease::InQuad}});
    // A whole turn, so that the golden model lands the right way up.
    fry.angles(flipper, {{2.2f, Vec3(0)}, {3.1f, {360, 0, 0}, Ease::Linear}});
    // The batter thickens from half height in the first 2 s, then squashes on landing at 3.1 s and
    // springs back by 3.6 s.
    fry.scale(flipper, {{0, {1, .5f, 1}}, {2, Vec3(1)}, {3.1f, Vec3(1)}, {3.2f, {1.06f, .7f, 1.06f}}, {3.6f, Vec3(1)}});
    // The swap comes in mid-air, 160 degrees into the turn: (2.6 - 2.2) / .9 * 360.
    fry.shown(pale, {{0, true}, {2.6f, false}}).shown(golden, {{0, false}, {2.6f, true}});
    fry.call(0, [&batter] { batter.hide(); });
    fry.call(2.2f, [&sounds = bakery.sounds] { sounds.PlayToolBeginSound(); });
    fry.call(3.1f, [&sounds = bakery.sounds] { sounds.PlayEggDropSound(); });
    frying.add<ClipPlayer>().add(std::move(fry)).plays_when_shown = true;
    add_particles(frying, kUp * .1f, rising_steam(.28f));
    add_particles(frying, kUp * .05f, sizzling_fat(kPanRadius * .8f));
    return frying;
}

PanCake_StoveIgnitor& add_knob(const Bakery& bakery, PanCake_Manager& manager, Object& pan) {
    const StoveParts stove = add_bakery_stove(bakery, 0xFF8F85);
    auto& knob = stove.knob.object.add<PanCake_StoveIgnitor>();
    wire_knob(knob, stove.knob);
    // Turning it on is heard as the flame; turning it off stops that sound, and clicks.
    add_touch_sound(stove.knob.object, effects::knob_click,
                    [&knob] { return knob.canControl && !knob.canIgniteOn && knob.canIgniteOff; });
    knob.fireFlameGO = stove.flame;
    knob.panCakePanGO = pan;
    // An empty object that merely marks the place. The stove's height is a ratio of its width,
    // hence the product.
    knob.panPosOnStove =
        bakery.root.add_child("OnStove", {{kStoveX, kCounterTop + kStoveHeight * kStoveWidth, kStoveZ}});
    knob.manager = manager.object();
    knob.stoveHint = hint_tap(bakery.ui.hints, stove.knob.object).hidden();
    return knob;
}

}  // namespace

Object& add_frying(const Bakery& bakery, PanCake_Manager& manager, PanCake_Bowl& bowl) {
    Object& object = bakery.root.add_child("PancakePan", {kOutOfView}).hide();
    object.tag = "PanCakeBowl";
    // Tall until the table: the bowl is dropped on it from above.
    manager.boxColliderOfPan = object.add<BoxCollider>(Vec3(.6f, 1.6f, 1), kUp * .8f);
    manager.boxColliderOfPan->as_trigger();
    when_shown(object, [&object] { glide(object, kBesideBowl, .6f, Ease::OutSine, .4f); });
    Object& look = add_standing(object, "Pan", {}, frying_pan(kPanRadius, 0x5FD3C0).transform(at().turn(-140)));
    manager.fryingPanBaked = bowl.panCakePan = object;
    // Just the model, not the whole object: what else hangs on the pan's object can stay in sight
    // when the model goes.
    manager.fryingPanToDisable = look;

    Object& batter =
        add_rising_fill(look, "PanBatter", swirled_batter(1), {kFloor + .005f, .12f}, {kFloor + .03f, kWidth / 2}, 5);
    bowl.cakeMixtureBakingPan = batter;
    bowl.camPosForTransferToPastryBag = add_station(bakery, "PanPourView", {8.2f, .1f, 9.1f}, 1.95f, 28);
    // The fill must have a child named "Surface", since the result of the search is used without a
    // check.
    wire_batter_bowl(bakery, bowl, kBatter, *batter.find_child("Surface"), object);

    auto& pan = object.add<PanCakeFryingPan>();
    pan.cameraGO = bakery.rig.mover;
    pan.stovePos = add_station(bakery, "StoveView", {1.7f, .1f, kStoveZ}, 2.05f, 27);
    pan.panCake = add_frying_pancake(bakery, look, batter);
    // The same constant places the topping table, so the pan and the table move together if it
    // changes.
    pan.toppingPos = bakery.root.add_child("OnTable", {PanCake_Manager::kPanOnTable});
    pan._panCakeStoveIgnitor = add_knob(bakery, manager, object);
    return object;
}
