#include "content/props/browning.h"
#include "content/props/effects.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/fryer.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/scenes/donut/piping.h"
#include "content/scenes/donut/stations.h"
#include "engine/physics/ray_cast.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "games/donut_bread/fryer_tools.h"
#include "games/donut_bread/kitchen_steps.h"

namespace {

constexpr Vec3 kFryer{kFryerX, 0, .3f};
constexpr Vec3 kTray{2.4f, .2f, 2.4f};
constexpr Vec3 kTrayPlace{kFryerX - 3.15f, 0, -.3f}, kPlatePlace{kFryerX - 3.55f, 0, -.2f};
constexpr std::array kQuarters{Vec3(1, 0, 1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1)};

// The basket's numbers are in small units, and at rest it is right under the place where it ends.
constexpr float kBasketScale = 24, kBasketRestY = .025f;
// Spreads the places on the plate apart, and flattens their heights.
constexpr Vec3 kDropScale{21, 2, 21};

Vec3 on_tray(Vec3 quarter) { return quarter * .52f + kUp * kTray.y * .25f; }

// A slotted spoon, with the middle of its scoop at the origin.
Model skimmer() {
    const Finish neck = glossy(0x9D74F2);
    Model m(lathe({{0, -.04}, {.42, -.04}, {.54, .08}, {.5, .09}, {.4, 0}, {0, 0}}, 24, 1), glossy(0xB896FF));
    for (int i = 0; i < 12; i++) m.add(disc(.045, 8), at(sunflower(i, 12, .36, .012)), dull(0x744CCB));
    m.add(tube({{-.5, .04, 0}, {-.7, .15, .03}, {-.95, .45, .1}}, .06), neck);
    return m.add(tube({{-.9, .39, .09}, {-1.35, .93, .22}}, .11, 10, 0), glossy(0xFF6F7D));
}

// The bodies fall, and are handed from parent to parent; the rings only follow them, and so keep their shape.
void add_tray_of_rings(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager) {
    Object& frame = add_frame(kitchen.root, Bread_FrySpoon::kTrayAway, kTrayPlace - kRight * (kWings - 1));
    Object& tray_object = add_standing(frame, "FryerTray", {frame.to_local(Vec3(0))}, tray(kTray, 0xFFA9C6)).hide();
    manager.Deep_Fryer_Tray = tray_object;
    manager.fryerTrayBakePos = frame.add_child("BesideFryer", {frame.to_local(kTrayPlace)});
    manager.matDonutBaked = browning_material();

    std::vector<Vec3> moulds;
    for (Vec3 quarter : kQuarters) moulds.push_back(on_tray(quarter));
    auto& bag = add_piping_bag<Bread_Pastry_ForFry>(kitchen, moulds);
    bag.methodGO = manager.object();
    bag.methodToCall = "Ready_ForFry";
    manager.Pastry_ForDeepFry = bag.object();

    const MeshPtr mesh = cooked_donut_mesh();
    for (Vec3 mould : moulds) {
        Object& body = tray_object.add_child("FriedDonut" + std::to_string(bag.DonutsInTray.size()), {mould});
        auto& donut = body.add<Donut_Fryer_Plate>();
        donut._manager_donut = manager;
        donut._boxColl = body.add<BoxCollider>(Vec3(.84f, .37f, .84f) * kDonutWidth, kUp * kDonutWidth * .185f);
        add_kinematic_body(body).angular_drag = .8f;
        Object& ring = kitchen.root.add_child("Ring", {.scale = Vec3(0)});
        attach_baking(ring, mesh, kDonutBatter, manager.matDonutBaked);
        every_step(body, [&] { ring.set_position(body.position()).set_rotation(body.rotation()); });
        bag.DonutsInTray.push_back(ring);
        manager.Fryer_donuts.push_back(body);
        manager._boxCollider.push_back(donut._boxColl);
    }
}

void add_spoon(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager, const FryerParts& fryer) {
    constexpr Vec3 kScoop = Bread_FrySpoon::kScoop;
    const Vec3 rest = kTrayPlace + Vec3(.6f, 1.65f, .5f) - kScoop, away = rest - kRight * (kWings - 1);
    Object& object = kitchen.root.add_child("FrySpoon", {away}).hide();
    add_model(object, "Model", {kScoop}, skimmer());
    object.add<BoxCollider>(Vec3(2, 1.2f, 1.1f), kScoop + Vec3(-.45f, .4f, 0)).as_trigger();
    auto& spoon = object.add<Bread_FrySpoon>();
    spoon.initialPos = rest;
    spoon.moveAwayPos = away;
    spoon.rotateValue = {0, 0, -36};
    for (Vec3 quarter : kQuarters) {
        const Vec3 over_oil = kFryer + quarter * Vec3(.58f, 0, .45f) + kUp * 2.1f;
        spoon.donutSpoonPos.push_back(kTrayPlace + on_tray(quarter) - kScoop);
        spoon.moveToFryer.push_back(over_oil - from_euler(spoon.rotateValue) * kScoop);
    }
    spoon.donutsObject = manager.Fryer_donuts;
    spoon.fryer_Tray = manager.Deep_Fryer_Tray;
    spoon.DonutsParentInFryer = manager.initialfryerDonutParent = fryer.basket.add_child("InBasket");
    spoon.methodGO = manager.object();
    spoon.methodToCall = "donutBakedNow";
    spoon.soundGO = kitchen.sounds.object();
    spoon.soundDoneMethod = "PlayDoneEffectSound";
    manager.fryer_Spoon = object;
    hint_tap(kitchen.ui.hints, {object, kScoop + Vec3(-.6f, .15f, 0)}).shown_while([&] {
        return spoon.canIntract && !is_tweening(object);
    });
    every_step(object, [&spoon, &sounds = kitchen.sounds, was_armed = false]() mutable {
        if (was_armed && !spoon.canIntract) sounds.PlayToolBeginSound();
        was_armed = spoon.canIntract;
    });
}

// The oil bubbles round each donut from its plop until the basket is lifted out.
void add_bubbling(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager, const FryerParts& fryer) {
    ParticleSystem& bubbles = add_particles(fryer.oil, Vec3(0), frying_bubbles(1.3f));
    ParticleSystem& steam = add_particles(fryer.oil, kUp * .2f, rising_steam(.9f));
    ParticleSystem& splash = add_particles(fryer.oil, Vec3(0), sizzling_fat(1));
    splash.emission = false;
    every_step(fryer.oil, [&] {
        bubbles.emission = !manager.initialfryerDonutParent->children().empty() && !manager.donutFryerPlate->is_shown();
        steam.emission = manager._dontufryer->canMove;
    });
    for (Object& donut : manager.Fryer_donuts) {
        const auto is_in_oil = [&donut, &oil = fryer.oil] {
            const auto* body = donut.get<RigidBody>();
            return body && !body->kinematic && donut.position().y < oil.position().y + .25f;
        };
        when(donut, is_in_oil, [&splash, &sounds = kitchen.sounds] {
            splash.emit(30);
            sounds.PlayEggDropSound();
        });
    }
    when(
        fryer.oil, [&manager] { return manager.fryerTimerFill->fill_amount >= 1; },
        [&sounds = kitchen.sounds] { sounds.PlayCakeBakeSound(); });
}

void add_basket_walls(const FryerParts& fryer) {
    const Vec3 size = fryer.basket_size;
    const auto add_solid = [&](Vec3 extent, Vec3 center) {
        Object& solid = fryer.basket.add_child("Solid");
        solid.layer = kUntouchableLayer;
        solid.add<BoxCollider>(extent, center);
    };
    add_solid({size.x + 1, 1, size.z + 1}, kUp * -.5f);
    for (float side : {-1.f, 1.f}) {
        add_solid({.4f, size.y, size.z}, {side * (size.x / 2 + .2f), size.y / 2, 0});
        add_solid({size.x, size.y, .4f}, {0, size.y / 2, side * (size.z / 2 + .2f)});
    }
}

// The component turns its pan right over; the basket follows it, but tips only enough to let the donuts slide.
Donut_Fryer& add_basket(const DoughKitchen& kitchen, const FryerParts& fryer) {
    Object& basket = fryer.basket;
    const Vec3 rest{Donut_Fryer::kAfterDrop.x, kBasketRestY, Donut_Fryer::kAfterDrop.z};
    Object& frame = add_frame(kitchen.root, rest * kBasketScale, basket.position()).set_local_scale(kBasketScale);
    Object& pan = frame.add_child("Pan", {rest});
    every_step(fryer.object, [&] {
        if (glm::distance(basket.position(), pan.position()) < 1e-4f && !is_tweening(pan)) return;
        const float tipped = -angle_between(0, pan.local_angles().z);
        basket.set_position(pan.position()).set_local_angles({0, 0, 46 * ramp(55, 125, tipped)});
    });
    add_basket_walls(fryer);
    basket.add<BoxCollider>(fryer.basket_size + Vec3(1.9f, .7f, .2f), Vec3(.8f, .5f, 0)).as_trigger();
    auto& tool = basket.add<Donut_Fryer>();
    tool.frypan = pan;
    tool.stationaryY = kBasketRestY;
    tool.moveTo = frame.to_local(kPlatePlace + Vec3(1.1f, 1.9f, .2f));
    hint_tap(kitchen.ui.hints, {basket, kUp * .3f}).shown_while([&] { return tool.animBool && !is_tweening(pan); });
    every_step(basket, [&pan, &sounds = kitchen.sounds, was_moving = false]() mutable {
        if (!was_moving && is_tweening(pan)) sounds.PlayToolBeginSound();
        was_moving = is_tweening(pan);
    });
    return tool;
}

// The handles of the spoon, on the left, and of the basket, on the right, cross the picture at about the height of the
// back of the counter, so only low things stand below them there; beyond the basket's handle a side of the picture
// would cut a prop, but for the milk that the widest screen has room for. On a narrower screen the fruit bowl closes
// in, and the cup, which would be cut by the edge of one view or the other, is left out; narrower than 16:10 the bowl
// would stand under the spoon's handle, and is left out too.
void dress_fryer(const DoughKitchen& kitchen) {
    constexpr float kWhole = 16.f / 9;
    Model m;
    if (is_as_wide_as(kWhole)) m.stand(cup(.56f, 0xFF9DB5), at(kFryerX - 6, 0, 1.1f).turn(-14));
    if (is_as_wide_as(16.f / 10)) m.stand(fruit_bowl(.5f), at(kFryerX - by_screen(5.2f, 4.5f, kWhole), 0, 1.6f));
    m.stand(jar(.78f, JarFilling::Honey, 0xA27BF5), at(kFryerX + 3, 0, .3f).turn(14));
    if (is_as_wide_as(20.f / 9)) m.stand(carton(1.1f), at(kFryerX + 5.4f, 0, 1.9f).turn(14));
    add_model(kitchen.root, "Dressing", {}, m);
}

}  // namespace

void add_fryer_path(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager) {
    // A narrower screen steps back and leans toward the basket's handle, to keep the handle whole, and the tray or the
    // plate beside the fryer.
    const float narrow = narrowness(16.f / 10);
    manager.cam_fryerPos =
        add_station(kitchen, "AtFryer", {{kFryerX - 1 + .4f * narrow, 1, 0}, 5.9f + .9f * narrow, 43});
    dress_fryer(kitchen);
    manager.cam_fryer_DonePos =
        add_station(kitchen, "AtFryerPlate", {{kFryerX - 1.4f + .4f * narrow, 1.15f, 0}, 6.5f + .8f * narrow, 44});
    const FryerParts fryer = add_fryer(kitchen.root, {kFryer}, 3.4f);
    // Shallow and golden, so that the donuts show in it both raw and browned.
    Material& oil = fryer.oil.set_position(fryer.oil.position() - kUp * .05f).require<MeshRenderer>().own_material();
    oil.vertex_colors = false;
    oil.color = rgb(0xFFC21F, .8f);
    fryer.power.material->texture = fryer.power.on;
    add_tray_of_rings(kitchen, manager);
    add_spoon(kitchen, manager, fryer);
    add_bubbling(kitchen, manager, fryer);

    constexpr Vec3 kFixed = MANAGER_DonutMaker::kFryerPlatePlace;
    constexpr float kPlateRadius = 1.7f;
    Object& plate =
        add_serving_plate(add_frame(kitchen.root, kFixed, kPlatePlace), kFixed - kRight * kWings, kPlateRadius);
    manager.donutFryerPlate = manager.platefryerParent = plate;
    manager.donutsArrayPos_Fryer = plate_slots(kPlateRadius);

    Donut_Fryer& basket = add_basket(kitchen, fryer);
    basket.fryerDonuts = manager.Fryer_donuts;
    basket.donutPlateParent = plate.add_child("OnPlate", {.at = {.1f, .08f, -.45f}, .scale = kDropScale});
    basket._donutManager = manager;
    manager._dontufryer = basket;
    when(
        plate, [&heap = *basket.donutPlateParent] { return !heap.children().empty(); },
        [&sounds = kitchen.sounds] { sounds.PlayBowlItemTransferSound(); });

    const FillBar timer = add_sliding_timer(kitchen, "FryerTimer", kTimerShownX);
    auto& pulse = timer.object.add<ScaleTween>();
    pulse.from = timer.object.local_scale();
    pulse.to = pulse.from * 1.08f;
    pulse.duration = .4f;
    pulse.loop = Loop::PingPong;
    pulse.disable();
    manager.FryerTimerBG = timer.object;
    manager.fryerTimerFill = timer.fill;
    manager.fryerTimerPulse = pulse;
}
