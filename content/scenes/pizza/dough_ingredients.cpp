/*
 * Sets out what goes into the dough bowl after the flour: a jug of water, then yeast, oil and salt
 * as one group of bottles. Pouring shows in the bowl through objects built under `mixture`, the
 * frame that holds the bowl's loose contents, while the tools themselves hang under the scene's
 * root. The manager must already hold the bowl, because the water surface is stored in it and the
 * bottles take their target from it.
 */
#include "content/props/food/fillings.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/pouring.h"
#include "content/props/ui/motion.h"
#include "content/scenes/pizza/tools.h"

namespace {

constexpr Tint kWater = 0x9FE0FF, kOil = 0xF2D23F, kYeast = 0xD9A05B;
constexpr float kWaterLevel = .72f;
constexpr Vec3 kBowl = Bowl::kByTheBottles;

// Pours while the component has scaled `liquidDropping` up.
template <class Tool>
PouringStream& add_liquid(Tool& tool, Vec3 spout, Vec3 landing, float radius, Tint color) {
    PouringStream& stream = add_stream(tool.object(), spout, landing, radius, color);
    Object& amount = tool.object().add_child("Flow", {.scale = Vec3(0)});
    // The component only scales `amount`; this step turns the scale into a visible stream. Below
    // 40% of the full flow nothing shows, so the stream starts and stops at once instead of
    // thinning to a thread.
    every_step(amount, [&] { stream.object().set_active(amount.local_scale().x > Tool::kFullStream * .4f); });
    Clip gurgle("Gurgle", .6f);
    // Ends on the radius it began with, so the loop has no jump: at .06 it swells to .072 halfway
    // and returns.
    gurgle.looping().field(stream, stream.radius, {{0, radius}, {.3f, radius * 1.2f}, {.6f, radius}});
    auto& player = amount.add<ClipPlayer>().add(std::move(gurgle));
    player.plays_when_shown = true;
    player.disable();
    tool.liquidDropping = amount;
    tool._animations = player;
    return stream;
}

void add_water(const Pizzeria& pizzeria, Object& mixture) {
    constexpr float kHeight = 1.9f;
    const Vec3 middle = kUp * kHeight / 2.f;
    Object& object = add_carried(
        pizzeria.root, {"WaterJug", jug(kHeight, 0xB896FF), {1.8f, kHeight}, kSiftingPlace + Vec3(3.2f, 0, 0)});
    sound_on_press(object, pizzeria.sounds._toolbeginSound);
    Object& look = *object.find_child("Look");
    look.add<PopIn>(.3f);
    auto& jug = object.hide().add<WaterJug>();
    jug._manager = pizzeria.manager;
    jug.canTransferMixture = true;
    // Read after the jug has been placed, so it goes back to where it first stood.
    jug.returningPos = object.local_position();
    // The spout is measured from the jug's foot, but the jug's origin is at its middle, hence the
    // subtraction. The stream ends .1 below the final water level so that its end stays covered.
    add_liquid(jug, jug_spout(kHeight) - middle, kSiftingPlace + Vec3(.7f, kWaterLevel - .1f, -.1f), .1f, kWater);

    // Pairs a height with the bowl's inner radius there, so the surface widens as it rises and
    // keeps touching the wall.
    const auto level = [](float y) { return FillLevel{y, bowl_inner_radius(kDoughBowlRadius, y)}; };
    jug.bowlWater = add_rising_fill(mixture, "Water", liquid_surface(1, kWater), level(.3f), level(kWaterLevel), 4.3f);
    pizzeria.manager._bowl->water = jug.bowlWater;

    Object& left = add_model(look, "WaterInJug", {kUp * kHeight * .74f}, liquid_surface(kHeight * .24f, kWater));
    // The first key is read from the model, so the water has to be placed before this clip is
    // built. It drops from .74 to .4 of the jug's height, 1.41 to .76; the second clip shrinks
    // what is left to nothing.
    jug._anim = object.add<Animator>()
                    .add(Clip("Pouring", 4).position(left, {{0, left.local_position()}, {4, kUp * kHeight * .4f}}))
                    .add(Clip("Transfered", .5f).scale(left, {{0, Vec3(1)}, {.5f, Vec3(0)}}));
    jug._anim->disable();
    hint_drag(pizzeria.ui.hints, object, kSiftingPlace + kUp * 1.3f).shown_while([&jug] {
        return !jug.isCollided && is_camera_still(jug._manager);
    });
    pizzeria.manager.waterJug = object;
}

constexpr float kBottleHeight = 1.9f;
constexpr Vec3 kBottleSpout{0, kBottleHeight / 2, 0};

template <class Bottle>
Bottle& add_bottle(Object& parent, const Label& label, Tint contents, Vec3 place, Vec3 mouth) {
    Object& object = add_carried(parent, {label.words,
                                          bottle(kBottleHeight, label, contents),
                                          {1.1f, kBottleHeight},
                                          kBowl + place,
                                          Bottle::kOverBowl,
                                          pouring_place(mouth, kBottleSpout, CappedBottle::kTilt)});
    auto& tool = object.add<Bottle>();
    // The cap's moves are a few hundredths long.
    constexpr float kCapFrame = 14;
    // Magnifies the cap's small moves 14 times: .03 in the component becomes .42 on the bottle.
    // The frame is shifted by the magnified `capYPos`, so the closed cap sits at .42 of the
    // bottle's height whatever that value is, and the cap model is built 14 times smaller to keep
    // its size.
    const float seat = kBottleHeight * .42f - tool.capYPos * kCapFrame;
    Object& frame = object.add_child("CapFrame", {.at = kUp * seat, .scale = Vec3(kCapFrame)});
    tool.cap = add_model(frame, "Cap", {kUp * tool.capYPos}, bottle_cap(kBottleHeight / kCapFrame, label.color));
    return tool;
}

}  // namespace

void add_dough_ingredients(const Pizzeria& pizzeria, Object& mixture) {
    add_water(pizzeria, mixture);

    Object &bottles = pizzeria.root.add_child("DoughIngredients"), &bowl = pizzeria.manager._bowl->object();
    // The count has to match the `join_group` calls below: yeast, oil and salt.
    FlourExtraIngredients& group = add_ingredient_group(pizzeria, bottles, "BowlToMachineE", 3);
    group.canOperate = true;
    pizzeria.manager.flourExtraIngredientsGO = bottles;
    pizzeria.manager._flourExtraIngredient = group;

    // Used both from the bowl's place, for pouring, and inside `mixture`, for the heap. The two
    // agree because `mixture` has its origin at the bowl's own origin.
    const Vec3 yeast_spot{-.62f, kWaterLevel, -.1f};
    auto& yeast = add_bottle<YeastBottle>(bottles, {"Yeast", Emblem::Wheat, 0xFF9A55}, kYeast, {-2.7f, 0, 0},
                                          kBowl + yeast_spot + kUp * 2.15f);
    yeast.colliderName = bowl.name;
    yeast.particle = add_grains(yeast.object(), kBottleSpout, kBowl.y + kWaterLevel, kYeast);
    add_deposit(mixture, yeast_spot, powder_heap(.45f, .4f, kYeast), yeast.particle, 3.4f);
    join_group(pizzeria, yeast, group, bowl);

    // The salt waits in front of the oil and beside it: it hops home from over the bowl in a straight line, which
    // passes in front of the oil.
    const Vec3 oil_spot{.62f, kWaterLevel + .02f, .1f};
    auto& oil = add_bottle<OliveOil>(bottles, {"Oil", Emblem::Leaf, 0x6BC94E}, kOil, {2.3f, 0, .9f},
                                     kBowl + oil_spot + Vec3(.4f, 2, 0));
    PouringStream& stream = add_liquid(oil, kBottleSpout, kBowl + oil_spot, .06f, kOil);
    // Tied to the stream's object, which is active only during a real flow, and not to the bottle.
    add_deposit(mixture, oil_spot, puddle(.48f, kOil), stream.object(), 3);
    join_group(pizzeria, oil, group, bowl);
    sound_in_and_out(pizzeria, oil);

    const Vec3 salt_spot{0, kWaterLevel, -.55f};
    SaltBottle& salt = add_seasoning(
        bottles, {{"Salt", Emblem::Star, 0x4BAEF5}, 0xFFF0F5, kBowl + Vec3(3.5f, 0, -.9f), kBowl + salt_spot});
    salt.colliderName = bowl.name;
    add_deposit(mixture, salt_spot, powder_heap(.36f, .34f, 0xFFE3EE), salt.particle, 2);
    join_group(pizzeria, salt, group, bowl);
}
