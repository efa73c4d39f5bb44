#include "content/art/attach.h"
#include "content/props/effects.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/oven.h"
#include "content/props/staging.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/wiring.h"
#include "content/scenes/one_pot/bake.h"
#include "content/scenes/one_pot/steps.h"
#include "engine/animation/clip_player.h"
#include "engine/render/light.h"
#include "engine/tween/tween_component.h"
#include "games/common/moves.h"
#include "games/sausage/oven.h"

namespace {

using Door = susuage::Sausage_OvenDoor;
using Switch = susuage::Sausage_OvenButton;
using Tray = susuage::Sausage_BakingPan;

constexpr Vec3 kOvenPlace{-4.4f, 0, 0};
constexpr OvenDesign kOven{.size = {1.3f, 1.1f, .85f}, .shelf = .23f, .color = 0x7CD0FF};
// From the oven's place.
constexpr Vec3 kOvenFoot{0, 0, .62f};
constexpr Vec3 kOnTrivet{1.17f, .12f, -.3f}, kOnDoor{0, .13f, -.2f};
constexpr float kBakingTime = 9;

// The switch shows this while the oven is on. The fan turns, the timer runs and the dish bakes.
Object& add_heat(const Diner& diner, const OvenParts& oven, Object& tray) {
    Object& heat = oven.object.add_child("Heat").hide();
    const FillBar timer = add_timer_dial(diner.ui.canvas, "OvenTimer");
    timer.object.hide();
    every_step(oven.object, [&heat, &lamp = oven.lamp, &fan = oven.fan_spin] {
        lamp.intensity = heat.is_shown() ? 2.5f : 0;
        fan.set_enabled(heat.is_shown());
    });

    Object& sauce = add_model(tray, "Sauce", {.scale = Vec3(0)}, tray_sauce());
    Object& cheese = add_model(tray, "Cheese", {.scale = Vec3(0)}, tray_cheese());
    Object& steam = add_particles(tray, kUp * .2f, rising_steam(.2f * diner.unit)).object().hide();
    Clip bake("Bake", kBakingTime);
    bake.scale(sauce, {{1.5f, {.8f, .35f, .8f}}, {6, Vec3(1)}});
    bake.scale(cheese, {{3, {.9f, .5f, .9f}}, {7.5f, Vec3(1)}});
    bake.field(timer.fill, timer.fill.fill_amount, {{0, 0}, {kBakingTime, 1, Ease::Linear}});
    bake.shown(timer.object, {{0, true}, {kBakingTime, false}}).shown(steam, {{0, false}, {4, true}});
    bake.call(kBakingTime, [&sounds = diner.sounds] { sounds.PlayCakeBakeSound(); });
    heat.add<ClipPlayer>().add(std::move(bake)).plays_when_shown = true;
    return heat;
}

Tray& add_tray(const Diner& diner, Object& set) {
    add_standing(set, "Trivet", {kOnTrivet * Vec3(1, 0, 1)},
                 Model(box({.9f, kOnTrivet.y, .62f}, .05f), 0xFFD04D).ground());
    Object& object = add_model(set, "Tray", {kOnTrivet}, baking_tray().add(tray_filling()));
    auto& tray = object.add<Tray>();
    tray._boxCollider = object.add<BoxCollider>(Vec3(1, .34f, .6f), kUp * .17f);
    tray.trayInfrontOfOven = kOnDoor;
    tray.trayInsideOven = kOvenFoot + kUp * kOven.shelf;
    tray.trayAfterBaked = kOnTrivet;
    // It is heard whenever it sets off.
    every_step(object, [&object, &sounds = diner.sounds, moving = false]() mutable {
        if (!std::exchange(moving, is_tweening(object)) && moving) sounds.PlayToolBeginSound();
    });
    return tray;
}

// The finished dish is the baked tray where it was set down, with its topping dropped on.
Object& add_garnish(Object& tray) {
    Object& garnish = add_model(tray, "Garnish", {}, tray_garnish()).hide();
    when_shown(garnish, [&garnish] {
        garnish.set_local_position(kUp * .3f);
        glide(garnish, Vec3(0), .45f, Ease::OutBounce);
    });
    return garnish;
}

void add_hints(const Diner& diner, const OvenParts& oven, Door& door, Switch& button, Tray& tray) {
    Object &hints = diner.ui.hints, &handle = oven.door.add_child("Handle", {kUp * oven.door_size.y * .8f});
    auto settled = [&camera = diner.camera] { return !is_tweening(camera); };
    hint_swipe(hints, handle, {0, -120}).shown_while([=, &door] {
        return door.canOperate && (!door.dragDown || !door.dragDownAgain) && settled();
    });
    hint_swipe(hints, handle, {0, 120}).shown_while([&] { return door.canOperate && door.dragDown && !door.dragUp; });
    hint_tap(hints, button.object()).shown_while([=, &button] {
        return (button.canIgniteOn || button.canIgniteOff) && settled();
    });
    hint_tap(hints, {tray.object(), kUp * .15f * diner.unit}).shown_while([&tray] {
        return (tray.canPushInTray || tray.canPullOutTray) && !is_tweening(tray.object());
    });
}

}  // namespace

void add_baking(const Diner& diner, OnePotManager& manager) {
    Object& set = diner.stage.add_child("Baking", {kOvenPlace});
    // Close at the oven's sides, where the zoomed views at its switch keep them whole too and the grill's view on the
    // widest screen leaves them out. The plant needs a screen of 16:10 or wider; a narrower one has room for a jar.
    // The pot stands far enough from the oven that the zoomed views never see it half behind the oven's corner: on a
    // narrower screen, whose zoomed views have no room for it beside the oven, so far that they leave it out, yet near
    // enough that the grill's view leaves it out too, and a small sweets jar stands close at the oven's right instead,
    // just clear of its corner.
    const bool roomy = narrowness(16.f / 10) < .05f;
    Model dressing;
    dressing.stand(utensil_pot(.6f, 0xFF9DBE), at(roomy ? 1.2f : 2.05f, 0, .9f));
    if (roomy) {
        dressing.stand(potted_plant(.6f), at(-1.05f, 0, .7f));
    } else {
        dressing.stand(jar(.32f, JarFilling::Honey, 0xA27BF5), at(-.86f, 0, .55f));
        dressing.stand(jar(.28f, JarFilling::Sweets, 0xFF7FA5), at(.9f, 0, .5f));
    }
    add_model(set, "Dressing", {}, dressing.add_shadow(kOvenFoot, {.95f, .7f}));
    // The widest screen's view of the oven reaches well past the tray on the trivet: a cookie jar stands there, where
    // the zoomed views leave it out. It would crowd the props at the grill's side, so it comes once the grill has gone.
    if (wideness() > .9f) {
        Model cookies;
        cookies.stand(jar(.34f, JarFilling::Cookies, 0x5BC0F8), at(2.65f, 0, .7f));
        Object& jar_place = add_model(set, "Dressing", {}, cookies).hide();
        when(
            set, [&grill = *diner.stage.find_child("GrillStation")] { return !grill.is_shown(); },
            [&jar_place] { jar_place.show(); });
    }

    const OvenParts oven = add_oven(set, {kOvenFoot}, kOven);
    oven.door.name = "OvenDoor";
    oven.door.add<BoxCollider>(oven.door_size, kUp * oven.door_size.y / 2.f);
    oven.power.object.name = "OvenSwitch";
    auto& door = oven.door.add<Door>();
    auto& button = oven.power.object.add<Switch>();
    Tray& tray = add_tray(diner, set);
    door._manager = button._manager = tray._manager = manager;
    door.cameraGO = button.cameraGO = diner.camera;
    button._OvenDoor = tray._ovenDoor = oven.door;
    door._BakingPan = tray.object();
    door._OvenButton = button.object();

    wire_knob(button, oven.power);
    button.canIgniteOn = false;
    button.ovenLightGO = add_heat(diner, oven, tray.object());

    // A narrower screen steps back, so that the Done button in the corner stays clear of the trivet.
    manager.cam_OvenPos =
        diner.add_station("OvenView", {kOvenPlace + Vec3(.55f, .48f, 0), 2.25f + .4f * narrowness(16.f / 9), 21});
    door.camAfterBaking = manager.cam_OvenPos;
    // Close enough to fill the picture, with the oven's face whole below the timer and the tray above the banner.
    door.camForBaking = diner.add_station("BakingView", {kOvenPlace + Vec3(0, .74f, .4f), 1.62f, 13});
    // As close as the baking view, a little toward the switch: the oven's foot and the empty trivet lie below the
    // picture's bottom edge, rather than the foot peeping out under the banner.
    button.camPosAtButton = diner.add_station("SwitchView", {kOvenPlace + Vec3(.1f, .72f, .35f), 1.6f, 13});
    manager._sausageAndVegiesBakingPortion->_ovenDoor = door;
    // From the greasing table a wide screen would show the oven's corner, its trivet and the tray, whose twin is still
    // empty there, at the top of the picture. They go as the table appears, out of sight of the camera, and come back
    // as it cuts to the oven.
    when_shown(manager._sausageAndVegiesBakingPortion->object(), [&set] { set.hide(); });
    when(diner.stage, diner.looks_from(manager.cam_OvenPos), [&set] { set.show(); });
    manager.finalRecipeDone = add_garnish(tray.object());
    add_hints(diner, oven, door, button, tray);
}
