#include "content/scenes/bakery/chocolate_station.h"

#include "content/art/attach.h"
#include "content/props/effects.h"
#include "content/props/food/fillings.h"
#include "content/props/food/sweets.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/wiring.h"
#include "content/sound/effects.h"
#include "content/sound/touch_sound.h"
#include "engine/physics/ray_cast.h"
#include "engine/physics/rigid_body.h"
#include "games/cake/wooden_spoon.h"

namespace {

constexpr float kPanRadius = .43f;
constexpr float kFloor = kPanFloor * kPanRadius;
constexpr float kHob = kCounterTop + kStoveHeight * kStoveWidth;
constexpr Vec3 kPanLip{-kPanRadius * .96f, kPanHeight* kPanRadius, 0};
// The spoon waits this far above the hob, clear of the top of the stove's view, until it glides down to the pan.
constexpr float kSpoonAbove = 1.6f;
// The spoon's moves are a few hundredths long; this frame makes them the size of the pan.
constexpr float kSpoonFrame = 20;
constexpr float kSpoonOrbit = .21f;
// How far the view over the bowl beside the stove leans away from the stove: far enough on a screen of 16:9 or wider to
// leave all of it out, the wider the further, and at 16:10 and 4:3, whose pictures reach less far, less; at 4:3 the
// tipped pan's handle comes nearer the picture's side. 16:10 lies that far between 16:9 and 4:3.
constexpr float kShunAtTwentyNine = -.4f, kShunAtSixteenNine = 1.15f, kShunAtTwoOne = 1.45f, kShunAtSixteenTen = .92f,
                kShunAtFourThree = .65f, kSixteenTen = .4f;
// Between 16:9 and 20:9 a screen must lean further away the wider it is, 2:1 as far as kShunAtTwoOne; from about 2.06:1
// on, that would take the pan's handle out of the picture, so those screens lean toward the stove and show it whole.
constexpr float kTwoOne = .25f;
// Between 16:10 and 4:3 the tipped pan's handle reaches above the picture's top corner: there the view over the bowl
// steps further back, by as much as this at 4:3, and takes it in whole.
constexpr float kPourStepsBackAtFourThree = .3f;
// On every screen wider than 16:9 the stove's view leans at least far enough to take in whole what stands at the
// cupcake tray's left, which 16:9 leaves out: the nearer 16:9 the further, as far as kLeanTakingTray at about 1.9:1.
constexpr float kStoveViewTakesTray = .498f, kLeanTakingTray = .4f, kNineteenTen = .36f;

// Just beyond the right side of the stove's view, which reaches the further the wider the screen, and further still
// where the view leans right: the pan and its pieces show first as they glide in, never cut at the picture's edge
// before they move, and come no further than they must, so that the glide's overshoot past the stove keeps them whole.
Vec3 pan_out_of_view() {
    const float wider = narrowness(20.f / 9);
    const float x = wider > kStoveViewTakesTray ? 4.04f - .46f * narrowness(16.f / 9) : 5.02f - .96f * wider;
    return {x, 0, kStoveZ};
}

// The pan as it is seen follows the one that the component moves: lifted onto our stove, which is taller than its
// numbers allow for, and tipped less steeply, so that the chocolate stays in view.
Object& add_pan_look(Object& pan) {
    Object& look = pan.add_child("Pan");
    add_model(look, "Model", {.angles = {0, -25, 0}}, frying_pan(kPanRadius));
    every_step(pan, [&] {
        const float on_stove = ramp(Cake_FryingPan::kOverBowl.x, kStoveX, pan.position().x);
        const float lift = glm::mix(-.2f, kHob - Cake_StoveIgnitor::kPanOnStove.y, on_stove);
        look.set_position(pan.position() + kUp * lift);
        look.set_angles({0, 0, -angle_between(0, pan.local_angles().z) * .5f});
    });
    return look;
}

Cake_FryingPan& add_pan(const Bakery& bakery, Object& look, const MixingBowl& bowl, Tint melt) {
    auto& pan = look.parent()->add<Cake_FryingPan>();
    pan.cameraGO = bakery.rig.mover;
    pan.cakeBowlGO = bowl.object;

    Model pool(puck(kPanRadius * .83f, .05f, .02f), glossy(melt));
    pool.add(swirled_batter(kPanRadius * .8f, melt), at(0, .045f, 0)).transform(at(kUp * kFloor));
    pan.fullChocolate = add_draining(look, "MeltedChocolate", pool, kPanLip).set_local_scale(0);

    const FillLevel low{.09f, bowl_inner_radius(kMixingBowlRadius, .09f)};
    const FillLevel full{kIngredientLevel, bowl_inner_radius(kMixingBowlRadius, kIngredientLevel)};
    pan.bowlChocolate = add_rising_fill(bowl.ingredients, "Chocolate", liquid_surface(1, melt), low, full, 4.8f);

    PouringStream& stream = add_stream(look, kPanLip, {}, .03f, melt);
    stream.target = pan.bowlChocolate->find_child("Surface");
    stream.splashes = false;
    pan.liquidDropping = stream.object();
    pan._animations = add_drying_up(stream);
    return pan;
}

Object& add_chunks(Object& pan, Tint melt) {
    Model chunks;
    Dice dice(4);
    for (int i = 0; i < Cake_WoodenSpoon::kPieces; ++i) {
        const Place place = at(sunflower(i, Cake_WoodenSpoon::kPieces, .27f, kFloor + (i % 3) * .018f));
        chunks.add(chocolate_piece(.135f, melt), place.turn(dice(0, 90)).roll(dice.spread(14)));
    }
    return add_model(pan, "Chunks", {}, chunks);
}

// Three unseen paddles go round with the spoon, so that a child melts everything in five turns rather than fifteen.
void add_paddles(Object& pivot) {
    for (int i = 0; i < 3; ++i) {
        Object& paddle = pivot.add_child("WoodenSpoon", {polar(i * kTau / 3, kSpoonOrbit)});
        paddle.layer = kUntouchableLayer;
        paddle.add<SphereCollider>(.08f);
        add_kinematic_body(paddle);
    }
}

void add_pieces(Object& pan, Cake_WoodenSpoon& spoon, Tint melt) {
    const SharedModel smear = puddle(.075f, melt);
    for (int i = 0; i < Cake_WoodenSpoon::kPieces; ++i) {
        Object& place =
            pan.add_child("Piece", {polar(i * kTau / Cake_WoodenSpoon::kPieces, kSpoonOrbit + .03f, kFloor)});
        place.layer = kUntouchableLayer;
        place.add<SphereCollider>(.03f).as_trigger();
        auto& piece = place.add<Cake_MeltingChoclate>();
        piece._cakeWoodenSpoon = spoon;
        piece.meltedChoclate = add_model(place, "Melted", {kUp * .004f}, smear).hide();
        spoon.meltedChocolate.push_back(piece.meltedChoclate);
    }
}

Cake_WoodenSpoon& add_spoon(const Bakery& bakery, Cake_StoveIgnitor& knob) {
    Object& frame = bakery.root.add_child("SpoonFrame", {{kStoveX, kHob, kStoveZ}});
    Object& group = frame.add_child("SpoonGroup", {kUp * kSpoonAbove}).hide();
    Object& pivot = group.add_child("Pivot");
    add_paddles(pivot);
    // Turned so that the spoon, lowered along -z, lies where the finger points.
    Object& arm = pivot.add_child("Arm", {.angles = {0, -90, 0}, .scale = Vec3(kSpoonFrame)});
    Object& object = arm.add_child("Spoon", {kUp * .004f});
    add_model(object, "Model", {kUp * kFloor / kSpoonFrame, {-14, 0, 0}, Vec3(1 / kSpoonFrame)}, wooden_spoon(.72f));
    object.add<SphereCollider>(.44f / kSpoonFrame, kUp * .008f - Cake_WoodenSpoon::kInPan);

    auto& mixer = object.add<Cake_SpoonManualMixer>();
    mixer.bowlItemAnchor = pivot;
    mixer.disable();
    auto& spoon = object.add<Cake_WoodenSpoon>();
    // The tap that lowers it into the pan is otherwise silent.
    add_touch_sound(object, effects::pick_up, [&spoon] { return !spoon.isPressed; });
    spoon.cakeSpoonManualMixture = mixer;
    spoon.spoonRefrence = knob.spoonRefrence = group;
    spoon._cakeStoveIgnitor = knob;
    knob.woodenSpoon = pivot;

    // Shown, the spoon waits a moment out of the picture before it glides down to the pan.
    const auto in_place = [&group] { return group.local_position() == Vec3(0) && !is_tweening(group); };
    hint_tap(bakery.ui.hints, {object, kUp * .3f}).shown_while([&spoon, in_place] {
        return !spoon.isPressed && in_place();
    });
    hint_stir(bakery.ui.hints, {group, kUp * .1f}).shown_while([&] { return mixer.is_enabled(); });
    return spoon;
}

}  // namespace

StoveParts add_bakery_stove(const Bakery& bakery, Tint color) {
    StoveParts stove = add_stove(bakery.root, {{kStoveX, kCounterTop, kStoveZ}}, kStoveWidth, color);
    stove.knob.object.name = "StoveKnob";
    // The components put the tall flame out as the pan comes down on it; a low one burns on until the knob is off.
    Object& simmer = add_stove_flame(stove.object, kStoveWidth).set_local_scale({1.1f, .6f, 1.1f});
    every_step(stove.object, [&simmer, knob = stove.knob] { simmer.set_active(knob.material->texture == knob.on); });
    return stove;
}

Cake_StoveIgnitor& add_chocolate_station(const Bakery& bakery, const MixingBowl& bowl, Tint melt, Tint stove_color) {
    const StoveParts stove = add_bakery_stove(bakery, stove_color);
    auto& knob = stove.knob.object.add<Cake_StoveIgnitor>();
    wire_knob(knob, stove.knob);
    // Turning it on is heard as the flame; turning it off stops that sound, and clicks.
    add_touch_sound(stove.knob.object, effects::knob_click, [&knob] { return !knob.canIgniteOn && knob.canIgniteOff; });
    knob.stoveHint = hint_tap(bakery.ui.hints, stove.knob.object).hidden();

    Object& pan_object = bakery.root.add_child("FryingPan", {pan_out_of_view(), {0, 180, 0}}).hide();
    Object& look = add_pan_look(pan_object);
    Cake_FryingPan& pan = add_pan(bakery, look, bowl, melt);
    knob.fryingPanGO = pan_object;
    knob._cakeFryingPan = pan;

    Cake_WoodenSpoon& spoon = add_spoon(bakery, knob);
    spoon.chocolateCube = knob.chocolateCube = add_chunks(look, melt);
    spoon.fullChocolateGO = pan.fullChocolate;
    spoon.stoveOffHint = knob.stoveHint;
    add_pieces(look, spoon, melt);

    // The mixing bowl waits beside the stove: on a screen wider than 16:9, the wider it is the further right the
    // stove's view leans, to leave all of it out. Over the bowl, the view steps back to see the tipped pan's handle,
    // and leans away from the stove, to leave it out rather than cut it at the picture's edge, or on the widest screens
    // toward it, to show it whole.
    const float narrow = narrowness(16.f / 9);
    const float wider = narrowness(20.f / 9);
    const float wide = wider > kPourViewTakesStove
                           ? glm::mix(kShunAtTwoOne, kShunAtSixteenNine, ramp(kTwoOne, .5f, wider))
                           : kShunAtTwentyNine;
    const float shun = narrow < kSixteenTen
                           ? glm::mix(wide, kShunAtSixteenTen, narrow / kSixteenTen)
                           : glm::mix(kShunAtSixteenTen, kShunAtFourThree, ramp(kSixteenTen, 1, narrow));
    const float stove_lean = wider > kStoveViewTakesTray
                                 ? 0
                                 : std::max(kLeanTakingTray + (wider - kNineteenTen) * .75f, .5f * (1 - 2 * wider));
    lean_lens(bakery, kStoveX + .3f, {stove_lean, 0, 0});
    const float back = .35f + kPourStepsBackAtFourThree * ramp(kSixteenTen, 1, narrow);
    lean_lens(bakery, kBowlBesideStove.x, {-shun, .1f, -back});

    knob.fireFlameGO = stove.flame;
    ParticleSystem& steam = add_particles(look, kUp * .1f, rising_steam(.3f));
    every_step(look, [&] { steam.emission = spoon.isPressed && knob.mat->texture == knob.texButtonOn; });
    return knob;
}
