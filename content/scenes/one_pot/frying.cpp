/*
 * Builds the frying step at the stove: an oil bottle, a salt shaker and a bowl of vegetables, in a
 * set that starts hidden. Both pouring tools get their hinge, bar, sound and hint from set_up,
 * then their own stream or grains and the model in the pan that is to grow. They are chained by
 * object and method name: the oil points at the salt, and the salt at the set, whose component
 * holds the step together.
 */
#include "content/art/attach.h"
#include "content/props/effects.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/stream.h"
#include "content/props/staging.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/diner/stations.h"
#include "content/scenes/one_pot/steps.h"
#include "content/scenes/one_pot/vegetable_bowl.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_component.h"
#include "games/sausage/pour_tools.h"

namespace {

constexpr Tint kOil = 0xFFC43A;
constexpr float kPourSeconds = 2.5f;
constexpr float kOilHeight = .6f, kSaltHeight = .46f;

struct Pouring {
    float height;
    Vec3 raised;  // where its middle is while it pours, from the stove's place
    float tilt;
    BarLook bar;
};

// Stands the tool beside the stove, hinged so that its tilt lifts it over the pan. Returns the place for its model.
Object& set_up(const Diner& diner, susuage::SausagePourTool& tool, const Pouring& pouring) {
    // The middle of the tool as it stands beside the stove, half its height above the ground.
    const Vec3 standing = kBesideStove + kUp * pouring.height / 2.f;
    tool.initialPos = pouring_pivot(standing, pouring.raised, pouring.tilt);
    tool.moveAwayPos = tool.initialPos + kOffToTheRight;
    tool.rotateValue = {0, 0, pouring.tilt};
    // With 2.5 seconds this is 1 / 300, so three hundred additions come to 1. A longer pour makes
    // each addition smaller.
    tool.addAmount = 1 / (kPourSeconds * 120);
    Object& object = tool.object().hide().set_local_position(tool.moveAwayPos);
    // The tool's own origin is the hinge, so the middle is offset from it to land on `standing`
    // when the tool is at initialPos. The collider takes the same offset and therefore swings with
    // the model.
    Object& middle = object.add_child("Middle", {standing - tool.initialPos});
    object.add<BoxCollider>(Vec3(.45f, pouring.height + .1f, .35f), middle.local_position());

    const FillBar bar = add_fill_bar(diner.ui.canvas, object.name + "Bar", pouring.bar);
    tool.barGO = bar.object;
    tool.fill = bar.fill;
    when_shown(object, [&sounds = diner.sounds] { sounds.PlayToolBeginSound(); });
    hint_hold(diner.ui.hints, middle).shown_while([&] { return tool.canIntract && !is_tweening(object); });
    return middle;
}

susuage::Sausage_OilBottle& add_oil(const Diner& diner, Object& set, Object& pan) {
    auto& oil = set.add_child("Oil").add<susuage::Sausage_OilBottle>();
    Object& middle = set_up(diner, oil, {kOilHeight, {.48f, .7f, 0}, 100, {Icon::Drop, palette::kGold}});
    add_standing(middle, "Model", {kUp * -kOilHeight / 2.f}, bottle(kOilHeight, {"Oil", Emblem::Drop, 0x52C940}, kOil));
    // In world units, as the stream's end belongs to the pan and must not tilt with the bottle.
    const Vec3 landing = pan.to_world(kUp * .015f);
    oil.particle = add_stream(middle, kUp * kOilHeight * .48f, landing, .02f * diner.unit, kOil).object();
    oil.bowlItemToScale =
        add_model(pan, "OilPool", {.at = kUp * .004f, .scale = Vec3(0)}, liquid_surface(.39f, kOil.paler(.3f)));
    return oil;
}

Model salt_grains() {
    Model m;
    for (int i = 0; i < 36; i++) m.add(ball(.011f, 4), at(sunflower(i, 36, .22f, .005f)), dull());
    return m.add(powder_heap(.08f, .04f));
}

susuage::Sausage_Salt& add_salt(const Diner& diner, Object& set, Object& pan) {
    constexpr float kTilt = 135;
    auto& salt = set.add_child("Salt").add<susuage::Sausage_Salt>();
    Object& middle = set_up(diner, salt, {kSaltHeight, {.2f, .66f, 0}, kTilt, {Icon::Star, palette::kBlue}});
    // A level of its own between the hinged middle and the model, so that the shaking tween never
    // overwrites the position that set_up gave the middle. The grains hang from it too and shake
    // along.
    Object& shaken = middle.add_child("Shaken");
    add_standing(shaken, "Model", {kUp * -kSaltHeight / 2.f}, shaker(kSaltHeight, {"Salt", Emblem::Cubes, 0x35AEF2}));
    salt._tweenPos = shaken.add<PositionTween>();
    salt._tweenPos->to = kUp * .04f;
    salt._tweenPos->duration = .09f;
    salt._tweenPos->loop = Loop::PingPong;
    // Off until it is wanted, or the shaker would jiggle while it stands idle.
    salt._tweenPos->disable();

    ParticleSystem& grains =
        add_particles(shaken, kUp * kSaltHeight / 2.f, falling_powder(.07f * diner.unit, pan.position().y));
    salt.particle = grains.object().hide();
    // Nothing spills on the way up.
    every_step(salt.object(), [&] { grains.emission = salt.object().local_angles().z > kTilt * .9f; });
    // Lies .008 above the oil pool, so that the two surfaces do not coincide. It starts at scale
    // zero, like the pool.
    salt.bowlItemToScale = add_model(pan, "SaltGrains", {.at = kUp * .012f, .scale = Vec3(0)}, salt_grains());
    salt.soundGO = diner.sounds.object();
    // The sounds are named by strings, so the compiler does not notice if a method is renamed.
    salt.soundOnMethod = "PlaySugarDropSound";
    salt.soundOffMethod = "StopSugarDropSound";
    salt.soundDoneMethod = "PlayDoneEffectSound";
    return salt;
}

}  // namespace

void add_frying(const Diner& diner, OnePotManager& manager, Object& pan) {
    Object& set = diner.stage.add_child("Frying", {kStovePlace}).hide();
    auto& holder = set.add<susuage::SausageFryingVegiesPortion>();
    holder._manager = manager;
    manager._fryingVegiesPortion = holder;

    // The salt comes between the oil and the oil's report.
    auto& oil = add_oil(diner, set, pan);
    auto& salt = add_salt(diner, set, pan);
    oil.methodGO = salt.object();
    oil.methodToCall = "CanIntract";
    salt.methodGO = set;
    salt.methodToCall = "OilTransfered";
    holder.oilBottle = oil.object();
    holder.oilPlane = oil.bowlItemToScale;
    // The grains lie on the oil, so they are shown exactly as long as it is.
    every_step(set, [&] { salt.bowlItemToScale->set_active(holder.oilPlane->is_shown()); });
    // Reads through manager._Sausage_StoveBtn, which must be set by now. build_one_pot sees to the
    // order by calling add_stove_station for the `pan` argument, before this body runs.
    holder.vegiesBowl = add_vegetable_bowl(diner, set, pan, manager._Sausage_StoveBtn->potSteamParticle);
}
