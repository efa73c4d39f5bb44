/*
 * Builds the containers that are poured into the mixing bowl, together with what each leaves
 * there. For each one a tool component is made, then its model is hung on it so that the
 * component's fixed pouring pose brings the spout over the chosen landing place. The flow starts
 * from the tool's tilt, and the liquid, heap or puddle in the bowl is tied to the flow or handed
 * to the component. The tools start hidden, and the manager keeps a reference to each.
 */
#include "content/props/food/fillings.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/stream.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/pouring.h"
#include "content/scenes/burger/bun/bun.h"
#include "games/burger/pour_tools.h"

namespace Burger {

namespace {

// All the containers wait at this one spot, so two shown at rest together would stand inside each
// other.
constexpr float kRestX = 1.215f;
// The yeast lands at this height, and the milk starts just above it; what is poured onto the milk
// uses kMilkLevel instead.
constexpr float kWaterLevel = .028f;
constexpr Tint kWater = 0x8FDCFF, kYeast = 0xD9A55E, kOil = 0xFFD23F, kSugar = 0xFFE3EE;

// The spout is measured from the foot of the upright model, since the rigging turns it by the tilt
// to find where it ends up.
struct Container {
    Model model;
    Vec3 spout;
    float tilt;  // how far it is seen to tip, which may be more than its component turns it
    Tint color;
    Vec3 landing;  // from the bowl's foot
};

struct Rigged {
    Object& body;  // stands on its own y = 0
    ParticleSystem& flow;
};

// Powders fall as particles. A liquid is drawn as a stream, and its particle system emits nothing
// at a rate of 0 but still serves as the switch that the tool holds.
ParticleSystem& add_flow(PourTool& tool, Object& body, const Container& container) {
    const Vec3 landing = kMixingPlace + container.landing;
    ParticleRecipe recipe = falling_powder(.01f, landing.y, container.color);
    recipe.size = {.14f, .3f};
    if (tool.pour.is_liquid) recipe.rate = 0;
    ParticleSystem& flow = add_particles(body, container.spout, recipe);
    flow.object().hide();

    Ref<Object> stream;
    if (tool.pour.is_liquid) stream = add_stream(body, container.spout, landing, .0045f, container.color).object();
    every_step(body, [&tool, &flow, stream] {
        // Pouring begins a little before the full tilt: with a pour tilt of 100 degrees, it starts
        // beyond 85.
        flow.emission = tool.object().local_angles().z > tool.pour.tilt * .85f;
        if (stream) stream->set_active(flow.emission && flow.is_playing());
    });
    return flow;
}

// Hangs the model on the tool so that the fixed pouring pose puts its spout over the landing place.
Rigged rig(const Stage& stage, PourTool& tool, const Container& container) {
    // A liquid's spout is held .028 to the right of where it lands, a powder's only .002, so
    // powder drops almost straight down.
    const Vec3 mouth{kMixingPlace.x + container.landing.x + (tool.pour.is_liquid ? .028f : .002f), -.222f, kLane};
    // Solves for the foot from the pose wanted: the tool's place plus the tilted foot and spout
    // must equal the mouth. Undoing the tilt and taking off the spout leaves the foot. A container
    // with another tilt or spout thus needs no hand placing.
    const Vec3 foot = from_euler({0, 0, -container.tilt}) * (mouth - tool.pour.place()) - container.spout;
    // Subtracting the foot stands the body, not the tool's origin, on the counter. returningPos is
    // read right after this, so it has to follow the final placing.
    Object& object = tool.object().hide().set_local_position(on_counter(kRestX) - foot);
    tool.returningPos = object.local_position();
    tool.canTransferMixture = true;

    const Vec3 middle = foot + kUp * container.spout.y / 2.f;
    add_grip(object, {.09f, container.spout.y + .025f, .07f}, middle);
    // The slide moves this child and not the tool, whose own position must stay the one it returns
    // to.
    Object& lean = slides_in(object.add_child("Lean"), kFromTheRight);
    // Adds the tilt that the component lacks, in step with its own. If the component turns 60
    // degrees and the container should tip 90, the factor is .5, and 30 more are added at the end.
    every_step(object, [&object, &lean, more = container.tilt / tool.pour.tilt - 1] {
        lean.set_local_angles({0, 0, object.local_angles().z * more});
    });
    hint_drag(stage.ui.hints, {object, middle}, kMixingPlace + kUp * .07f).shown_while([&] {
        return !tool.isCollided && !is_tweening(lean);
    });
    Object& body = add_standing(lean.add_child("Foot", {foot}), "Body", {}, container.model);
    return {body, add_flow(tool, body, container)};
}

// The cap sits at `seat` on the body, and waits on the counter just behind the tool's place while it is off, where
// every screen shows it and the tool coming home misses it.
void add_cap(const Stage& stage, CappedPourTool& tool, Object& body, const Model& cap, const Pose& seat) {
    tool.stationaryParent = body;
    tool.capStaionT = body.add_child("CapSeat", seat);
    tool.boxCap = add_model(body, "Cap", seat, cap);
    // The marker is as high as the cap's seat and the place below it goes down by the same amount,
    // so the cap comes to lie at counter level. For the oil, that is .1104 up and .1104 down.
    tool.moveableParent = stage.marker(on_counter(kRestX) + kUp * seat.at.y);
    tool.capMoveT = tool.moveableParent->add_child("CapPlace", {{.02f, -seat.at.y, .065f}});
}

template <class Tool>
Tool& add_tool(const Stage& stage, BunMakingManager& manager, std::string name) {
    Tool& tool = stage.root.add_child(std::move(name)).add<Tool>();
    tool._manager = manager;
    return tool;
}

// The radius is worked out from the bowl's inner wall at both heights, so the surface meets the
// wall at the start and at the end of its rise.
Object& add_liquid(Object& contents, Tint color, float from, float to) {
    const auto level = [](float y) { return FillLevel{y, bowl_inner_radius(kBowlRadius, y)}; };
    return add_rising_fill(contents, "Liquid", liquid_surface(1, color), level(from), level(to), 5);
}

// The heap grows at the container's landing place, the same point that its flow is aimed at.
Object& add_heap(Object& contents, const Container& container, float radius, float height) {
    return add_growing(contents, container.landing, powder_heap(radius, height, container.color), 3.6f, .8f);
}

// Ties a heap to its flow for tools that are given no heap of their own to show; the flour's tool
// gets its heap directly.
void shows_with(ParticleSystem& flow, Object& heap) {
    when_shown(flow.object(), [&heap] { heap.show(); });
}

Object& add_water(const Stage& stage, BunMakingManager& manager, Object& contents) {
    constexpr float kHeight = .095f;
    auto& tool = add_tool<Burger_WaterJug>(stage, manager, "Water");
    const Rigged rigged = rig(stage, tool, {jug(kHeight), jug_spout(kHeight), 58, kWater, kUp * .02f});
    const Pose& rest = Burger_WaterJug::kWaterAtRest;
    // Offsets the body so that the component's resting pose for the water comes out at 78% of the
    // jug's height, here .0741 above its foot.
    Object& frame = rigged.body.add_child("WaterFrame", {kUp * kHeight * .78f - rest.at});
    tool.jugWater = add_model(frame, "JugWater", rest, liquid_surface(.024f, kWater));
    tool.waterParticle = rigged.flow;
    tool.bowlWater = add_liquid(contents, kWater, .013f, kWaterLevel);
    return tool.object();
}

Object& add_yeast(const Stage& stage, BunMakingManager& manager, Object& contents) {
    constexpr float kHeight = .068f;
    const Container yeast{tin(kHeight, {"Yeast", Emblem::Star, 0x9D74F2}, kYeast),
                          Vec3(-.33f, 1, 0) * kHeight,
                          100,
                          kYeast,
                          {-.005f, kWaterLevel, .008f}};
    auto& tool = add_tool<Burger_Yeast>(stage, manager, "Yeast");
    const Rigged rigged = rig(stage, tool, yeast);
    add_cap(stage, tool, rigged.body, Model(puck(.029f, .009f, .003f), glossy(0x9D74F2)), {kUp * kHeight * .94f});
    tool.yeastParticle = rigged.flow;
    // The heap stands at the water's level of .028 and is .009 high, so its top is at .037, just
    // where the milk ends.
    shows_with(rigged.flow, add_heap(contents, yeast, .034f, .009f));
    return tool.object();
}

Object& add_milk(const Stage& stage, BunMakingManager& manager, Object& contents) {
    constexpr float kHeight = .115f;
    auto& tool = add_tool<Burger_MilkBox>(stage, manager, "Milk");
    const Rigged rigged = rig(stage, tool, {carton(kHeight), carton_spout(kHeight), 82, kMilk, kUp * .031f});
    add_cap(stage, tool, rigged.body, bottle_cap(.075f, 0xFF5C93), {Vec3(-.165f, .855f, 0) * kHeight, {0, 0, 45}});
    tool.waterParticle = rigged.flow;
    // Starting .001 above the water keeps the two surfaces from lying in the same plane.
    tool.bowlMilk = add_liquid(contents, 0xFFF6E2, kWaterLevel + .001f, kMilkLevel);
    // Milk and oil use the same component, and this text sets them apart. The compiler does not
    // check it, so a renamed manager method needs a change here too.
    tool.methodToCall = "MilkTransfered";
    return tool.object();
}

Object& add_oil(const Stage& stage, BunMakingManager& manager, Object& contents) {
    constexpr float kHeight = .12f;
    constexpr Vec3 kLanding{-.004f, kMilkLevel + .0005f, .01f};
    auto& tool = add_tool<Burger_MilkBox>(stage, manager, "Oil");
    const Rigged rigged =
        rig(stage, tool, {bottle(kHeight, {"Oil", Emblem::Drop, 0x52C940}, kOil), kUp * kHeight, 92, kOil, kLanding});
    add_cap(stage, tool, rigged.body, bottle_cap(kHeight, 0x52C940), {kUp * kHeight * .92f});
    tool.waterParticle = rigged.flow;
    // Despite the member's name this is the oil: a puddle flattened to half its height, lying
    // .0005 above the milk.
    tool.bowlMilk = add_growing(contents, kLanding, puddle(.036f, kOil).transform(at().scale(1, .5, 1)), 4.4f, .5f);
    tool.methodToCall = "OilTransfered";
    return tool.object();
}

Object& add_sugar(const Stage& stage, BunMakingManager& manager, Object& contents) {
    const Container sugar{sugar_bag(.095f), {-.018f, .088f, 0}, 95, kSugar, {.03f, kMilkLevel, .014f}};
    auto& tool = add_tool<Burger_Sugar>(stage, manager, "Sugar");
    tool.yeastParticle = rig(stage, tool, sugar).flow;
    shows_with(tool.yeastParticle, add_heap(contents, sugar, .029f, .025f));
    return tool.object();
}

Object& add_flour(const Stage& stage, BunMakingManager& manager, Object& contents) {
    const Container flour{flour_bag(.105f), {-.02f, .097f, 0}, 95, 0xFFFCF4, {0, kMilkLevel, .014f}};
    auto& tool = add_tool<Burger_FlourBag>(stage, manager, "Flour");
    tool.yeastParticle = rig(stage, tool, flour).flow;
    // Given to the tool instead of being tied to the flow, so showing the particles does not bring
    // up this heap.
    tool.flourPowderInBowl = add_heap(contents, flour, .048f, .04f);
    return tool.object();
}

Object& add_salt(const Stage& stage, BunMakingManager& manager, Object& contents) {
    constexpr float kHeight = .075f;
    const Container salt{shaker(kHeight, {"Salt", Emblem::Face, 0x35AEF2}),
                         kUp * kHeight,
                         135,
                         0xDCF0FF,
                         {-.032f, kMilkLevel + .004f, -.004f}};
    auto& tool = add_tool<Burger_Salt>(stage, manager, "Salt");
    const Rigged rigged = rig(stage, tool, salt);
    // Replaces the rate from the shared powder recipe, for the salt alone.
    rigged.flow.recipe.rate = 90;
    tool.yeastParticle = rigged.flow;
    shows_with(rigged.flow, add_heap(contents, salt, .018f, .018f));

    // The shaking moves the body inside the tool, so it adds to the tool's own motion. Up .009 and
    // back takes a quarter of a second, and it rests until the tool enables it.
    auto& shake = rigged.body.add<PositionTween>();
    shake.to = kUp * .009f;
    shake.duration = .125f;
    shake.loop = Loop::PingPong;
    shake.disable();
    tool._tweenPosSaltChild = shake;
    return tool.object();
}

}  // namespace

void add_ingredients(const Stage& stage, BunMakingManager& manager, Object& contents) {
    // The zone is much taller than the bowl, reaching .3 above and below its centre, so a
    // container carried well above the rim still meets it.
    make_drop_zone(stage.root.add_child("Bowl", {kMixingPlace + kUp * .06f}), {.1f, .6f, .3f});
    manager.waterJug = add_water(stage, manager, contents);
    manager.yeast = add_yeast(stage, manager, contents);
    manager.milk = add_milk(stage, manager, contents);
    manager.canolaOil = add_oil(stage, manager, contents);
    manager.sugar = add_sugar(stage, manager, contents);
    manager.flour = add_flour(stage, manager, contents);
    manager.salt = add_salt(stage, manager, contents);
}

}  // namespace Burger
