/*
 * Assembles the oven on the counter, the oil spray and the draggable pan from props and game
 * components, and ties them together with callbacks that run each step. add_oil_spray works out
 * where the can waits over each spot and hands those places to route_tray_tool, which fills in the
 * route, sounds and hint of a tray tool. The callbacks poll fields such as canIntract and
 * totalCount and turn changes into sound, light or mist. They hold references to the components
 * and the sound controller, which must therefore live as long as the callbacks run.
 */
#include "content/scenes/dough_kitchen/baking.h"

#include "content/props/effects.h"
#include "content/props/kitchen/packets.h"
#include "engine/render/light.h"

namespace {

constexpr Tint kOil = 0xFFD84A;
// The mist fades out before it has gone its whole reach; this much further, it is seen to land on the spot.
constexpr float kMistReach = 1.5f;

}  // namespace

OvenParts add_counter_oven(const DoughKitchen& kitchen, Tint color, std::function<bool()> is_on) {
    const OvenParts oven = add_oven(kitchen.root, {{kCounterOvenX, 0, 1.1f}}, {{4.2f, 3, 2.9f}, kOnOvenShelf.y, color});
    oven.door.name = "OvenDoor";
    oven.power.object.name = "OvenSwitch";
    every_step(oven.object, [&lamp = oven.lamp, &fan = oven.fan_spin, is_on] {
        // Closes a share of the remaining gap in each step, so the lamp warms and cools smoothly:
        // at a frame time of 1/60 s the share is 1/15, and the first step from dark reaches about
        // .17 of the 2.5.
        lamp.intensity = glm::mix(lamp.intensity, is_on() ? 2.5f : 0.f, frame_time() * 4);
        fan.set_enabled(is_on());
    });
    return oven;
}

void route_tray_tool(const DoughKitchen& kitchen, TrayTool& tool, const std::vector<Vec3>& places, Vec3 away,
                     Vec3 grip) {
    Object& object = tool.object().set_local_position(away).hide();
    // The first place is kept apart from the rest: of six, one goes here and five into
    // TrayItemsPos. An empty list throws at this line, before the range below could start past its
    // end.
    tool.initialPos = places.at(0);
    tool.TrayItemsPos.assign(places.begin() + 1, places.end());
    tool.moveAwayPos = away;
    tool.soundGO = kitchen.sounds.object();
    tool.soundDoneMethod = "PlayDoneEffectSound";
    hint_tap(kitchen.ui.hints, {object, grip}).shown_while([&] { return tool.canIntract && !is_tweening(object); });
}

Bread_OilSpray& add_oil_spray(const DoughKitchen& kitchen, Object& pan, const std::vector<Vec3>& spots,
                              float sheen_radius, const SprayStance& stance) {
    Object& object = kitchen.root.add_child("OilSpray");
    const float height = stance.height, size = height / kSprayCanHeight;
    // The object's origin is the point about which it tips, so the can's middle is set off from it
    // by the pivot reversed.
    const Vec3 middle = -stance.pivot, turn{0, stance.turn, 0};
    add_model(object, "Model", {middle - kUp * height / 2.f, turn}, spray_can(height, {"Oil", Emblem::Drop, 0xFFB020}));
    auto& spray = object.add<Bread_OilSpray>();
    spray.boxCollider = object.add<BoxCollider>(Vec3(.95f * size, height + .1f, .7f * size), middle);
    spray.rotateValue = stance.tilt;
    const Vec3 nozzle = middle + from_euler(turn) * Vec3(-.11f, .44f, 0) * height;
    spray.soundOnMethod = "PlaySpraySound";
    spray.soundOffMethod = "StopSpraySound";

    std::vector<Vec3> places;
    std::vector<Ref<Object>> sheens;
    Finish film = glossy(kOil);
    film.material.blend = Blend::Alpha;
    film.material.color.a = .5f;
    const SharedModel sheen = Model(lathe({{sheen_radius, 0}, {sheen_radius * .9f, .015f}, {0, .02f}}, 20, 0), film);
    // One mist for each way from the can to its spot, which the can takes up as it moves on to that spot.
    std::vector<Vec3> ways;
    std::vector<Ref<Object>> mists, mist_for_spot;
    for (Vec3 spot : spots) {
        Vec3 from_spot = stance.from_spot;
        // Adding the spot back below cancels its z, which keeps the can on one line: with line_z 2
        // and a spot at z -.5, the offset is 2.5 and the place is at z 2.
        if (stance.line_z) from_spot.z = *stance.line_z - spot.z;
        places.push_back(kRight * kPanX + spot + from_spot);
        sheens.push_back(add_model(pan, "Sheen", {.at = spot + kUp * .01f, .scale = Vec3(0)}, sheen));
        if (std::ranges::find(ways, from_spot) == ways.end()) {
            ways.push_back(from_spot);
            // The spot as seen from the nozzle, in the space of the tipped can, where the mist
            // lives. In the default stance (-.95, -1, 0), turned back by 50 degrees, is about
            // (-1.38, .08, 0); less the nozzle at (-.14, .55, 0) that is (-1.24, -.47, 0), a
            // length of 1.32.
            const Vec3 to_spot = glm::conjugate(from_euler(stance.tilt)) * -from_spot - nozzle;
            mists.push_back(
                add_particles(object, nozzle, spray_mist(kMistReach * glm::length(to_spot), glm::normalize(to_spot)))
                    .object()
                    .hide());
        }
        mist_for_spot.push_back(mists.at(std::ranges::find(ways, from_spot) - ways.begin()));
    }
    // There must be at least one spot, or there is no mist to take here.
    spray.particle = mists.front();
    // totalCount is taken to count the spot being sprayed from 1, hence the index less one. The
    // list is captured by value, as this function's own is gone by the time a mist appears.
    for (const Ref<Object>& mist : mists)
        when_shown(*mist,
                   [&spray, sheens] { resize(sheens.at(spray.totalCount - 1), Vec3(1), .8f, Ease::OutSine, .2f); });
    if (mists.size() > 1)
        every_step(object, [&spray, mist_for_spot] {
            // The mist is swapped while none is in view, so that a running spray is not cut off.
            // The cap holds the index once the count has passed the last spot: 7 with six spots
            // still gives 5.
            if (!spray.particle->is_shown())
                spray.particle = mist_for_spot.at(std::min<size_t>(spray.totalCount - 1, mist_for_spot.size() - 1));
        });
    const float away_z = stance.line_z ? places[0].z : 0;
    route_tray_tool(kitchen, spray, places, {kPanX + kWings, places[0].y, away_z},
                    middle + kUp * height * (stance.grip - .5f));
    return spray;
}

Bread_PanEnter& add_pan_dragging(const DoughKitchen& kitchen, Object& pan, Vec3 size, Object& receiver) {
    auto& dragging = pan.add<Bread_PanEnter>();
    // The size is in world units, so the centre and the extents are both brought into the pan's
    // own space: a pan scaled by 2 gets a local box half as large, which covers the same room.
    const Vec3 middle = pan.to_local(pan.position() + kUp * size.y / 2.f);
    dragging.boxCollider = pan.add<BoxCollider>(size / pan.world_scale(), middle);
    dragging.boxCollider->disable();
    dragging.methodGO = receiver;
    dragging.TrayInHint = hint_swipe(kitchen.ui.hints, {pan, kUp * .2f}, {0, 120}).hidden();
    dragging.TrayOutHint = hint_swipe(kitchen.ui.hints, {pan, {0, .2f, -.8f}}, {0, -120}).hidden();
    every_step(pan, [&dragging, &sounds = kitchen.sounds, was_armed = false]() mutable {
        // Sounds on the one step where canIntract drops from true to false.
        if (was_armed && !dragging.canIntract) sounds.PlayToolBeginSound();
        was_armed = dragging.canIntract;
    });
    return dragging;
}
