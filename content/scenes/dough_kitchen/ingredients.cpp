/*
 * Turns an Ingredient, a plain description, into a pouring tool that waits in the wings.
 * wire_ingredient places the tool, builds its container, flow and bar, and fills in the fields for
 * its movement, sounds and message. The powder radius picks the kind of flow: 0 gives a stream,
 * and more gives a shower of particles.
 */
#include "content/scenes/dough_kitchen/ingredients.h"

#include "content/props/effects.h"
#include "content/props/food/fillings.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/stream.h"

namespace {

constexpr float kMouthHeight = 1.45f;
constexpr float kStepsPerSecond = 120;

// The flow hangs on the container's model, whose origin is the foot, so the spout can be used just
// as it is measured and follows the tipping.
Object& add_flow(Object& model, const Ingredient& ingredient) {
    if (ingredient.powder_radius == 0) {
        return add_stream(model, ingredient.spout, ingredient.landing, .065f, ingredient.color).object();
    }
    ParticleRecipe shower = falling_powder(ingredient.powder_radius, ingredient.landing.y, ingredient.color);
    shower.rate = 520;
    shower.size = {.16f, .36f};
    return add_particles(model, ingredient.spout, shower).object().hide();
}

}  // namespace

void wire_ingredient(const DoughKitchen& kitchen, BreadPourTool& tool, Object& items, const Ingredient& ingredient) {
    const bool is_powder = ingredient.powder_radius > 0;
    // It tips about its middle.
    const Vec3 middle = kUp * ingredient.height / 2.f;
    // A powder falls straight down onto its landing, while a liquid starts .4 to the right and
    // comes in from the side.
    const Vec3 mouth{ingredient.landing.x + (is_powder ? 0 : .4f), kMouthHeight, ingredient.landing.z};
    tool.rotateValue = {0, 0, ingredient.tilt};
    // Solved backwards, so that the spout comes to the mouth once the tool is tipped. The flour's
    // spout lies (-.2, .525) from the middle, which 100 degrees turn into about (-.48, -.29); the
    // tool thus stands .48 to the right of the landing, at y 1.74.
    tool.initialPos = mouth - from_euler(tool.rotateValue) * (ingredient.spout - middle);
    tool.moveAwayPos = {kWings, tool.initialPos.y, tool.initialPos.z};
    // The share of the whole for one step: 3 seconds make 1/360. The time has to be above 0.
    tool.addAmount = 1 / (ingredient.pour_seconds * kStepsPerSecond);

    Object& object = tool.object().set_local_position(tool.moveAwayPos).hide();
    object.add<BoxCollider>(Vec3(1.15f, ingredient.height + .15f, .9f)).as_trigger();
    tool.particle = add_flow(add_model(object, "Model", {-middle}, ingredient.container), ingredient);
    tool.bowlItemToScale = add_model(items, "Poured", {.at = ingredient.landing, .scale = Vec3(0)}, ingredient.in_bowl);

    const FillBar bar = add_fill_bar(kitchen.ui.canvas, ingredient.name + "Bar");
    tool.barGO = bar.object;
    tool.fill = bar.fill;
    tool.soundGO = kitchen.sounds.object();
    tool.soundOnMethod = is_powder ? "PlaySugarDropSound" : "PlayLiquidTransfer";
    tool.soundOffMethod = is_powder ? "StopSugarDropSound" : "StopLiquidTransferSound";
    tool.soundDoneMethod = "PlayDoneEffectSound";
    tool.methodToCall = "CanIntract";
    hint_hold(kitchen.ui.hints, {object, kRight * .25f}).shown_while([&] {
        return tool.canIntract && !is_tweening(object);
    });
}

// The bag and the height are both given as 1.25 and must change together, since the tipping point
// and the collider are worked out from the height.
Ingredient flour(Vec3 landing, float heap_radius, float heap_height) {
    return {.name = "Flour",
            .container = flour_bag(1.25f),
            .height = 1.25f,
            .spout = {-.2f, 1.15f, 0},
            .tilt = 100,
            .color = 0xFFFFFF,
            .landing = landing,
            .in_bowl = powder_heap(heap_radius, heap_height),
            .pour_seconds = 3,
            .powder_radius = .16f};
}
