#include "content/props/browning.h"
#include "content/props/effects.h"
#include "content/props/kitchen/cookware.h"
#include "content/scenes/donut/piping.h"
#include "content/scenes/donut/stations.h"
#include "content/scenes/dough_kitchen/baking.h"
#include "content/scenes/dough_kitchen/mixer_station.h"

namespace {

using Manager = MANAGER_DonutMaker;

constexpr Vec3 kTray{3.4f, .22f, 2.35f};
constexpr float kTrayFloor = kTray.y * .25f;
constexpr Vec3 kBesideOven{kCounterOvenX - 3.85f, 0, -.8f};
constexpr Vec3 kBakedPlace{kPanX - 1.45f, 0, -.6f}, kPlatePlace{kPanX + 1.8f, 0, -.6f};
constexpr float kPipedScale = Bread_OvenButton::kRawScale;
constexpr float kRisen = (kPipedScale + Bread_OvenButton::kRise) / kPipedScale;
constexpr float kPipedWidth = .95f;  // as a part of a donut's

std::vector<Vec3> moulds(Vec3 tray = Vec3(0)) {
    std::vector<Vec3> places;
    for (float z : {.52f, -.52f})
        for (float x : {-1.04f, 0.f, 1.04f}) places.push_back(tray + Vec3(x, kTrayFloor, z));
    return places;
}

Model donut_tray() {
    Model m = tray(kTray, 0xB9A4F7);
    const Shape mould = lathe({{.51, 0}, {.48, .07}, {.42, .008}, {.14, .008}, {.08, .1}, {0, .11}}, 20, 0);
    for (Vec3 place : moulds()) m.add(mould, at(place), {0xE2D8FF, .6f});
    return m;
}

// Framed so that the manager's two places are on the open door and on the shelf. Returns the object for its load.
Object& add_tray(const DoughKitchen& kitchen, Manager& manager) {
    const Staged staged = stage_move(kitchen.root, "DonutTray", Manager::kTrayInOven - Manager::kTrayOutOfOven,
                                     kOnOvenDoor, kOnOvenShelf);
    Object& frame = *staged.mover.parent();
    frame.set_position(frame.to_world(-Manager::kTrayOutOfOven));
    const auto place = [&frame](Vec3 world) -> Object& { return frame.add_child("Place", {frame.to_local(world)}); };
    manager.breadInitialPos = place(kRight * kPanX);
    manager.breadBakingInitialPos = place(kBesideOven);
    manager.breadBakingPos = place(kOnOvenShelf);
    manager.panAfterBakePos = place(kBakedPlace);
    manager.muffinPan = staged.mover.set_position(kRight * kPanX).hide();
    return add_standing(staged.model, "Tray", {}, donut_tray());
}

void add_greasing_and_piping(const DoughKitchen& kitchen, Manager& manager, Object& tray, Object& rings,
                             Bread_OvenButton& button) {
    auto& bag = add_piping_bag<Bread_Pastry>(kitchen, moulds(kRight * kPanX));
    bag.methodGO = manager.object();
    bag.methodToCall = "OilSprayedE";
    const MeshPtr mesh = cooked_donut_mesh();
    for (Vec3 mould : moulds()) {
        Object& ring = rings.add_child("Ring", {.at = mould, .scale = Vec3(0)});
        Object& rising = ring.add_child("Rising", {.scale = Vec3(kPipedScale)});
        attach_baking(rising.add_child("Model", {.scale = Vec3(kPipedWidth / kPipedScale)}), mesh, kDonutBatter,
                      button.matDonutBaked);
        bag.DonutsInTray.push_back(ring);
        button.donutsArray.push_back(rising);
    }

    // The can waits on the counter behind the tray, past the mat's edge, and tips forward on its front edge to spray;
    // far enough back that it does not reach the tray's rim as it tips. Seen from above the wide tray it is large, to
    // show over the hint, which points low on it.
    constexpr float kCan = 1.8f;
    const SprayStance behind{.from_spot = {0, -kTrayFloor, 0},
                             .tilt = {-20, 0, 0},
                             .pivot = {0, -kCan / 2, -kSprayCanRadius * kCan / kSprayCanHeight},
                             .turn = -50,
                             .line_z = kTray.z / 2 + .48f,
                             .height = kCan,
                             .grip = .3f};
    Bread_OilSpray& spray = add_oil_spray(kitchen, tray, moulds(), .38f, behind);
    spray.methodGO = bag.object();
    spray.methodToCall = "CanIntract";
    spray._managerDonut = manager.object();
    spray.ItemTextMethod = "pastryForDonutMethod";
    spray.TextCanUse = true;
    manager.oilSpray = spray.object();
}

void add_progress(const DoughKitchen& kitchen, Manager& manager, Bread_OvenButton& button) {
    const FillBar bar = add_fill_bar(kitchen.ui.canvas, "OvenTimer", {.icon = Icon::Flame, .tone = palette::kOrange});
    auto& slide = bar.object.hide().add<PositionTween>();
    slide.from = bar.object.local_position();
    slide.duration = .4f;
    button.ProgressParent = manager.timerGO = bar.object;
    button.progressFill = bar.fill;
    when(
        bar.object, [&fill = bar.fill] { return fill.fill_amount >= 1; },
        [&sounds = kitchen.sounds] { sounds.PlayCakeBakeSound(); });

    // The bake by the clock browns the same rings.
    Slider& slider = manager.object().add<Slider>();
    slider.on_value_changed.add([&manager](float) { manager.LoafBakeSliderValueChange(); });
    Clip bake("Bake", 6);
    bake.value([slider = Ref(slider)](float done) { slider->set_value(done); }, {{0, 0}, {6, 1}});
    manager.matLoafBaked = button.matDonutBaked;
    manager.sliderLoafBake = slider;
    manager._animSliderBaking = manager.object().add<Animator>().add(std::move(bake));
    manager._animSliderBaking->disable();
}

Bread_OvenButton& add_donut_oven(const DoughKitchen& kitchen, Manager& manager) {
    const OvenParts oven = add_counter_oven(kitchen, 0x5FD3C0, [&manager] { return manager.timerGO->is_shown(); });
    auto& door = oven.door.add<Bread_OvenMachine>();
    auto& button = oven.power.object.add<Bread_OvenButton>();
    wire_switch(kitchen, button, oven.power);
    button._ovenMachine = door;
    button._manager = manager.object();
    button.CameraMoveInOvenBaking = "CameraMoveInOven";
    button.CameraMoveOutOvenBaking = "CameraMoveOutOven";
    button.matDonutBaked = browning_material();
    add_progress(kitchen, manager, button);

    Bread_PanEnter& tray = add_pan_dragging(kitchen, manager.muffinPan, {kTray.x, .7f, kTray.z}, manager.object());
    tray.OvenOpenToCall = "MuffinDonutTrayInAnimDone";
    tray.OvenCloseToCall = "MuffinDonutTrayOutAnimDone";

    Object& handle = oven.door.add_child("Handle", {kUp * oven.door_size.y * .75f});
    door._OvenDoorCollider = oven.door.add<BoxCollider>(oven.door_size, kUp * oven.door_size.y / 2.f);
    door.OvenDoorAnchor = manager.OvenDoor = oven.door;
    door._OvenOnButton = button;
    door.muffinDonutGO = manager.muffinPan;
    door.TrayInPos = Manager::kTrayOutOfOven;
    door.TrayInHint = tray.TrayInHint;
    door.TrayOutHint = tray.TrayOutHint;
    door.hintToHookupMachine = hint_swipe(kitchen.ui.hints, handle, {0, -120}).hidden();
    door.hintToHookDownMachine = manager.ovenCloseHint = hint_swipe(kitchen.ui.hints, handle, {0, 120}).hidden();
    return button;
}

// Donuts that can be picked up take the place of the rings when the tray is back on the counter.
void add_serving(const DoughKitchen& kitchen, Manager& manager, Object& rings, const MaterialPtr& browning) {
    Object& baked = kitchen.root.add_child("BakedDonuts").hide();
    Object& in_tray = baked.add_child("InTray");
    const MeshPtr mesh = cooked_donut_mesh();
    for (Vec3 mould : moulds(kBakedPlace)) {
        Object& object = in_tray.add_child("Donut" + std::to_string(manager.Oven_donuts.size()), {mould});
        attach_baking(object.add_child("Model", {.scale = Vec3(kPipedWidth * kRisen)}), mesh, kDonutBatter, browning);
        auto& donut = object.add<Donut_Oven_Plate>();
        wire_carried_donut(donut, 1);
        donut._manager_donut = manager;
        donut.incY = .45f;
        manager.Oven_donuts.push_back(object);
        manager._boxColliderOven.push_back(donut._boxColl);
    }
    add_particles(baked, kBakedPlace + kUp * .4f, rising_steam(.9f));
    when_shown(baked, [&rings] { rings.hide(); });
    manager.DonutsInTrayOvenBaked = baked;
    manager.initialDonutParent = in_tray;
    manager.plateOvenParent = add_serving_plate(baked, kPlatePlace).show();
    manager.donutsArrayPos_Oven = plate_slots();
    hint_carrying(kitchen, manager.Oven_donuts,
                  add_next_slot(manager.plateOvenParent, manager.donutsArrayPos_Oven, manager.countOven));
}

}  // namespace

void add_oven_path(const DoughKitchen& kitchen, Manager& manager) {
    // A narrower screen steps back, to keep the props either side of the tray whole.
    manager.oilSprayPos =
        add_station(kitchen, "AtTray", {{kPanX + .1f, .6f, 0}, 4.4f + 1.3f * narrowness(20.f / 9), 38});
    // The tray waits to the left of the oven, so the view leans that way, and on a narrower screen steps back as well
    // to keep the tray whole. A wider screen leans a little less, so that its left edge stops short of the mat.
    const float narrow = narrowness(20.f / 9), lean = 1.7f - .5f * (1 - narrow);
    manager.camOvenBakingPos = add_station(
        kitchen, "AtOven", {kOvenView.target - kRight * lean, kOvenView.distance + 1.2f * narrow, kOvenView.pitch});
    manager.camInOvenPos = add_station(kitchen, "InOven", {{kCounterOvenX, 1, .6f}, 2.9f, 19});
    // The baked tray and the plate beside it fill a 16:10 picture, so a narrower one steps back.
    manager.camOvenBakedTrayPos =
        add_station(kitchen, "AtBakedTray", {{kPanX, .4f, -.4f}, 5.7f + .5f * narrowness(16.f / 10), 40});

    Object& tray = add_tray(kitchen, manager);
    Object& rings = tray.add_child("Rings");
    Bread_OvenButton& button = add_donut_oven(kitchen, manager);
    add_greasing_and_piping(kitchen, manager, tray, rings, button);
    add_serving(kitchen, manager, rings, button.matDonutBaked);
}
