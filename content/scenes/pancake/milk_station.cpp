/*
 * Builds the milk carton with its cap, its pouring stream and the milk that rises in the mixing
 * bowl, and hands them to the milk box component. The slides and the stream's drying up are
 * prepared here and handed over, while empty objects mark the poses for the pour. The carton's
 * origin is its middle, not its foot, so places on it are corrected by kMiddle.
 */
#include "content/scenes/pancake/milk_station.h"

#include "content/art/attach.h"
#include "content/props/drop_zone.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "engine/physics/rigid_body.h"
#include "games/cupcake_pancake/milkbox.h"
#include "games/cupcake_pancake/pancake_manager.h"

namespace {

constexpr float kHeight = .62f;
constexpr Vec3 kMiddle{0, kHeight / 2, 0};
// A hair short of the mixing place, so that the eggs wait for the milk.
constexpr Vec3 kBowlForMilk{8.235f, kCounterTop, 9.029f};
// Half the carton's height is added so that its foot, not its middle, rests on the counter.
constexpr Vec3 kResting = Vec3(9.1f, kCounterTop, 9.029f) + kMiddle;
constexpr Vec3 kOutOfView{11.4f, kResting.y, kResting.z};
constexpr Pose kPouring{.at = {8.72f, .46f, 9.029f}, .angles = {0, 0, 58}};

// Makes a tween that stays off until it is enabled. The start is read from the object now, so the
// object must already be where the slide begins.
TweenComponent& add_slide(Object& object, Vec3 to, float seconds, Ease ease) {
    auto& slide = object.add<PositionTween>();
    slide.from = object.local_position();
    slide.to = to;
    slide.duration = seconds;
    slide.ease = ease;
    slide.disable();
    return slide;
}

void add_cap(const Bakery& bakery, PanCake_Milkbox& box) {
    const Vec3 spout = carton_spout(kHeight) - kMiddle;
    const Pose shut{spout - Vec3(-.02f, .02f, 0), {0, 0, 45}};
    Object& cap = add_model(box.object(), "Cap", shut, Model(puck(.058, .06, .015, 14), glossy(0xFF5C93)));
    box.capMilkbox = cap;
    box.tweenOfCap = add_slide(cap, spout + Vec3(-.9f, 1.8f, 0), .9f, Ease::OutSine);
    // The sound follows the tween's being enabled, so it is heard when the cap starts to fly,
    // whatever enables it.
    when(
        cap, [&box] { return box.tweenOfCap->is_enabled(); }, [&sounds = bakery.sounds] { sounds.PlayToolEndSound(); });
}

void add_milk(PanCake_Milkbox& box, const MixingBowl& bowl) {
    // Both radii are taken from the bowl at the height in question, so the milk widens as it rises
    // and keeps touching the wall.
    const FillLevel low{.11f, bowl_inner_radius(kMixingBowlRadius, .11f)};
    const FillLevel full{kIngredientLevel, bowl_inner_radius(kMixingBowlRadius, kIngredientLevel)};
    box.bowlMilk = add_rising_fill(bowl.ingredients, "Milk", liquid_surface(1, 0xF2F8FF), low, full, 4);
    // The stream is a child of the carton and leaves from its spout, but its end is a fixed place
    // .2 above the foot of the bowl. It therefore fits when the bowl stands at kBowlForMilk.
    PouringStream& stream =
        add_stream(box.object(), carton_spout(kHeight) - kMiddle, kBowlForMilk + kUp * .2f, .028f, kMilk);
    box.liquidDrop = stream.object();
    box._animations = add_drying_up(stream);
}

}  // namespace

Object& add_milk_station(const Bakery& bakery, PanCake_Manager& manager, const MixingBowl& bowl) {
    Object& root = bakery.root;
    Object& object = root.add_child("MilkBox", {kOutOfView}).hide();
    add_standing(object, "Model", {-kMiddle}, carton(kHeight));
    object.add<BoxCollider>(Vec3(.44f, kHeight + .08f, .36f));
    add_kinematic_body(object);

    auto& box = object.add<PanCake_Milkbox>();
    box.milkBoxCollider = object.add_child("Spout", {carton_spout(kHeight) - kMiddle}).hide();
    box.milkBoxCollider->add<SphereCollider>(.03f).as_trigger();
    box.myTweenPos = add_slide(object, kResting, .55f, Ease::OutSine);
    // This pose is for the carton's middle too, so .46 is not the height of its foot.
    box.milkAnim = root.add_child("MilkPose", kPouring);
    box.bowlGO = bowl.object;
    box.bowlForMilk = root.add_child("BowlForMilk", {kBowlForMilk});
    box.measuringTool = manager.weightMachine;
    box.measuringToolReturnPos = root.add_child("ScalesAway", {{4.9f, kCounterTop, 9.5f}});
    box.cameraGO = bakery.rig.mover;
    box.camForMilkbox = add_station(bakery, "MilkView", {8.4f, .08f, 9.029f}, 2, 28);
    box.camForMilkAnim = add_station(bakery, "MilkPourView", {8.38f, .16f, 9.029f}, 1.8f, 30);
    box.panCakeManager = manager.object();
    add_cap(bakery, box);
    add_milk(box, bowl);

    // The drop zone hangs on the root, not on the bowl, and does not follow the bowl if that is
    // moved elsewhere.
    Object& above_bowl = root.add_child("AboveBowl", {kBowlForMilk + kUp * .6f});
    above_bowl.tag = "BowlMilkBox";
    make_drop_zone(above_bowl, Vec3(.5f, 1.2f, 1));
    hint_drag(bakery.ui.hints, object, above_bowl).shown_while([&box] { return box.canTransferMixture; });
    return object;
}
