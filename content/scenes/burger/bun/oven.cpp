#include "content/props/kitchen/oven.h"
#include "content/props/kitchen/vessels.h"

#include "content/scenes/burger/bun/bun.h"
#include "content/sound/effects.h"
#include "engine/render/light.h"
#include "games/burger/bun_machines.h"

namespace Burger {

namespace {

constexpr Vec3 kOvenPlace = on_counter(1.9f, 1.09f);
constexpr OvenDesign kOven{{.29f, .24f, .21f}, .05f, 0xFF8F85};
constexpr float kBakingTime = 7;

Burger_BakingPan& add_baking_pan(const Stage& stage, Object& tray, Burger_OvenDoor& door) {
    auto& pan = tray.add<Burger_BakingPan>();
    pan._boxCollider = tray.add<BoxCollider>(Vec3(.2f, .07f, .17f) / BunMakingManager::kTrayScale, kUp * .015f);
    pan._boxCollider->disable();
    pan._ovenDoor = door;
    pan.trayInfrontOfOven = stage.marker(kOvenPlace + Vec3(0, .032f, -.2f));
    pan.trayInsideOven = stage.marker(kOvenPlace + Vec3(0, kOven.shelf, -.005f));
    pan.trayAfterBaked = stage.marker(on_counter(1.1f));
    pan.hintUp = hint_tap(stage.ui.hints, {tray, kUp * .02f}).hidden();
    pan.hintDown = hint_tap(stage.ui.hints, {tray, kUp * .02f}).hidden();
    sound_while(tray, effects::tool_begin, [&tray] { return is_tweening(tray); });

    Object& steam = add_particles(tray, kUp * .015f, rising_steam(.05f)).object().hide();
    when_shown(pan.hintDown, [&steam] { steam.show(); });
    return pan;
}

}  // namespace

void add_oven_station(const Stage& stage, BunMakingManager& manager) {
    manager.camOvenBake = stage.station({kOvenPlace + Vec3(0, .11f, -.13f), .39f, 17});
    // The tall props stand far enough out that the oven's sides hide no part of them, and the low ones before them. On
    // screens wider than about 16:10 the views of the mixing place and the tray would cut a pot that far out on the
    // left, so there only the low bowl stands there, nearer; on those wider than about 1.95:1 the left is left bare.
    constexpr float kTall = .297f, kLow = .25f;
    const float narrow = narrowness(20.f / 9);
    std::vector<WallProp> props{{wall_cookie_jar(), kTall, true}, {cup(.0432f, 0xFF9DB5), kLow, false}};
    if (narrow >= .65f) {
        props.push_back({wall_utensil_pot(), -kTall, true});
        props.push_back({wall_fruit_bowl(), -kLow, false});
    } else if (narrow >= .3f) {
        props.push_back({wall_fruit_bowl(), -.266f, false});
    }
    dress_by_hand(stage, kOvenPlace.x, props);
    const OvenParts oven = add_oven(stage.root, {kOvenPlace}, kOven);
    oven.lamp.intensity = 2.5f;
    oven.lamp.disable();

    oven.door.name = "OvenDoor";
    oven.door.add<BoxCollider>(oven.door_size, kUp * oven.door_size.y / 2.f);
    Object& handle = oven.door.add_child("Handle", {kUp * oven.door_size.y * .8f});
    auto& door = oven.door.add<Burger_OvenDoor>();
    door._manager = manager;
    door.cameraGO = stage.camera;
    // Near enough to watch the buns rise, with the oven's face whole below the cooking bar.
    door.camForBaking = stage.station({kOvenPlace + Vec3(0, .136f, -.105f), .295f, 10});
    door.camAfterBaking = manager.camOvenBake;
    door.tweenRotFan = oven.fan_spin;
    door.ovenLight = oven.lamp;
    door.hintDown = hint_swipe(stage.ui.hints, handle, {0, -120}).hidden();
    door.hintUp = hint_tap(stage.ui.hints, handle).hidden();
    door._BakingPan = add_baking_pan(stage, manager.trayGO, door);
    manager._ovenDoor = door;

    auto& button = oven.power.object.add<Burger_OvenButton>();
    wire_switch(button, oven.power, "OvenSwitch");
    button.hintGO = hint_tap(stage.ui.hints, oven.power.object).hidden();
    button._OvenDoor = door;
    door._OvenButton = button;

    manager._slider = add_cooking_bar(stage, kBakingTime);
    manager._slider->on_value_changed.add(manager, &BunMakingManager::SliderValueChange);
}

}  // namespace Burger
