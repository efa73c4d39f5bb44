/*
 * Builds the milk, sugar and butter containers and the chain in which they are poured into the
 * mixing bowl. Each is a Cake_MixtureBowl that waits out of view, comes to the counter, is dragged
 * to a zone above the bowl and tilts there while its heap or puddle grows. When one is finished
 * the CanIntract message goes to its methodGO: milk to sugar, sugar to butter, butter to a small
 * relay that shows the next tool. The caller gets back a cue that sets the milk going.
 */
#include "content/scenes/cake/containers.h"

#include "content/art/attach.h"
#include "content/props/drop_zone.h"
#include "content/props/effects.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/hint_hand.h"
#include "content/sound/effects.h"
#include "content/sound/touch_sound.h"
#include "engine/physics/rigid_body.h"
#include "games/cake/batter_bowl.h"
#include "games/cake/mixture_bowl.h"

namespace {

constexpr Vec3 kBowl = BatterBowl::kMixingPlace;
constexpr const char* kBowlTag = "MixingBowl";
constexpr float kWaitingX = 9.12f, kOutOfViewX = 11.3f;
constexpr float kPourSeconds = 2.5f;
constexpr Tint kMeltedButter = 0xFFD23F;

// The spout is measured from the container's foot, and the tilt is in degrees about z. A container
// is described here once, and add_container derives all its positions from that.
struct Ingredient {
    std::string name;
    Model container;
    float height;
    Vec3 spout;
    float tilt;
    Tint color;
    Vec3 landing;  // from the bowl's foot
    Model in_bowl;
    bool is_powder = false;
};

// A liquid gets a stream from spout to landing point. Powder gets falling particles that need only
// the landing height, and they are hidden here until the pour.
Object& add_flow(Object& object, const Ingredient& ingredient, Vec3 spout) {
    const Vec3 landing = kBowl + ingredient.landing;
    if (!ingredient.is_powder) return add_stream(object, spout, landing, .028f, ingredient.color).object();
    return add_particles(object, spout, falling_powder(.11f, landing.y, ingredient.color)).object().hide();
}

Cake_MixtureBowl& add_container(const Bakery& bakery, const MixingBowl& bowl, const Ingredient& ingredient) {
    // It tips about its middle.
    const Vec3 middle = kUp * ingredient.height / 2.f, spout = ingredient.spout - middle;
    const Vec3 waiting = Vec3(kWaitingX, kCounterTop, kBowl.z) + middle, away{kOutOfViewX, waiting.y, waiting.z};
    Object& object = bakery.root.add_child(ingredient.name, {away}).hide();
    add_standing(object, "Model", {-middle}, ingredient.container);
    object.add<BoxCollider>(Vec3(.5f, ingredient.height + .08f, .4f)).as_trigger();
    add_kinematic_body(object);

    auto& tool = object.add<Cake_MixtureBowl>();
    // Its pour is heard; the lift that brings it over the bowl is only felt, so it says so softly.
    add_touch_sound(object, effects::pick_up, [&tool] { return tool.canTransferMixture && !tool.isCollided; });
    tool.moveInPos = tool.returningPos = waiting;
    tool.moveAwayPos = away;
    tool.rotateValue = {0, 0, ingredient.tilt};
    // A powder falls straight down, so its mouth is right above the landing point; a liquid's is
    // .2 to the right, which leaves room for the stream's curve.
    const Vec3 mouth = kBowl + ingredient.landing + Vec3(ingredient.is_powder ? 0 : .2f, .42f, 0);
    // Works back from the mouth to where the container's middle must be, so that the tilted spout
    // ends up exactly there. The sugar's spout is (-.1, .22) from its middle; tilted by 95 degrees
    // that becomes about (-.21, -.12), so the middle stops .21 to the right of the mouth and .12
    // above it.
    tool.initialPos = mouth - from_euler(tool.rotateValue) * spout;
    tool.otherColliderTag = kBowlTag;
    // This is 1/300, so at 120 additions a second the fill reaches 1 after 2.5 seconds.
    tool.addAmount = 1 / (kPourSeconds * 120);
    tool.particle = add_flow(object, ingredient, spout);
    tool.bowlItemToScale =
        add_model(bowl.ingredients, "Poured", {.at = ingredient.landing, .scale = Vec3(0)}, ingredient.in_bowl);

    const FillBar bar = add_fill_bar(bakery.ui.canvas, ingredient.name + "Bar");
    tool.barGO = bar.object;
    tool.fill = bar.fill;
    tool.soundGO = bakery.sounds.object();
    tool.soundOnMethod = ingredient.is_powder ? "PlaySugarDropSound" : "PlayLiquidTransfer";
    tool.soundOffMethod = ingredient.is_powder ? "StopSugarDropSound" : "StopLiquidTransferSound";
    tool.soundDoneMethod = "PlayDoneEffectSound";
    tool.methodToCall = "CanIntract";

    // Each ingredient is a temporary of the calling expression, so these conditions may refer to
    // the tool and its object but never to the ingredient.
    hint_drag(bakery.ui.hints, object, kBowl + kUp * .55f).shown_while([&] {
        return tool.canTransferMixture && !tool.isCollided && !is_tweening(object);
    });
    hint_hold(bakery.ui.hints, object).shown_while([&] { return tool.canIntract && !is_tweening(object); });
    return tool;
}

// Takes the last container's message for a tool that starts merely by being shown.
struct HandOver : Component {
    Ref<Object> next;

    void messages(Messages& m) override {
        // The name must match the containers' methodToCall letter for letter, as it is looked up
        // as text.
        m.add("CanIntract", [this] { next->show(); });
    }
};

}  // namespace

Object& add_containers(const Bakery& bakery, const MixingBowl& bowl, Object& next) {
    Object& above_bowl = bakery.root.add_child("AboveBowl", {kBowl + kUp * .6f});
    above_bowl.tag = kBowlTag;
    make_drop_zone(above_bowl, Vec3(.4f, 1.2f, 2));

    const float y = kIngredientLevel;
    Model butter_cup = cup(.34f, 0x7CD0FF).add(liquid_surface(.15f, kMeltedButter), at(0, .28f, 0));
    Cake_MixtureBowl& milk = add_container(
        bakery, bowl, {"Milk", jug(.5f), .5f, jug_spout(.5f), 62, kMilk, {0, y + .004f, .1f}, puddle(.29f, kMilk)});
    Cake_MixtureBowl& sugar = add_container(bakery, bowl,
                                            {"Sugar",
                                             sugar_bag(.52f),
                                             .52f,
                                             {-.1f, .48f, 0},
                                             95,
                                             0xFFF4F8,
                                             {.17f, y, .16f},
                                             powder_heap(.17f, .15f, 0xFFF0F5),
                                             true});
    // The butter lands .014 higher than the milk. Their puddles overlap, and at one height the two
    // surfaces would lie in the same plane.
    Cake_MixtureBowl& butter = add_container(bakery, bowl,
                                             {"Butter",
                                              butter_cup,
                                              .34f,
                                              cup_lip(.34f),
                                              62,
                                              kMeltedButter,
                                              {-.12f, y + .018f, .23f},
                                              puddle(.15f, kMeltedButter)});
    milk.methodGO = sugar.object();
    sugar.methodGO = butter.object();
    auto& hand_over = bakery.root.add_child("AfterContainers").add<HandOver>();
    hand_over.next = next;
    butter.methodGO = hand_over.object();
    // The milk has no predecessor to wake it, so the cue shows it and then sends the message that
    // the others get from the container before them.
    return add_cue(bakery.root, "FirstContainer", [&milk] { milk.object().show().send("CanIntract"); });
}
