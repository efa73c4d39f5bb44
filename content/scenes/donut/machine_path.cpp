/*
 * Builds the donut machine's corner of the scene and hands its pieces to the manager. The lid and
 * the switch refer to each other, and each is given the objects and method names it works with, so
 * a renamed method has to be changed here too. A ring is what the piping bag fills, while its
 * parent is what gets carried, and the baking rise acts on the group that holds them. Wiring runs
 * in a fixed order, since later steps read fields that earlier ones fill.
 */
#include "content/props/browning.h"
#include "content/props/effects.h"
#include "content/props/kitchen/donut_machine.h"
#include "content/scenes/donut/piping.h"
#include "content/scenes/donut/stations.h"
#include "content/scenes/dough_kitchen/mixer_station.h"
#include "games/donut_bread/cookers.h"

namespace {

constexpr Vec3 kMachine{kMachineX, 0, -.1f}, kPlatePlace{kMachineX + 3.15f, 0, -.7f};
constexpr float kRadius = 1.6f;

// The rings are piped into the donuts that are later carried to the plate.
PipingBag& add_donuts(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager, const DonutMachineParts& machine,
                      Bread_DonutMachineButton& button) {
    // The machine gives its moulds relative to itself, and the bag works from the kitchen's root,
    // so the machine's place is added here but not for the donuts below, which are the machine's
    // children.
    std::vector<Vec3> moulds;
    for (Vec3 mould : machine.moulds) moulds.push_back(kMachine + mould);
    auto& bag = add_piping_bag<Bread_Pastry_DonutMachine>(kitchen, moulds);
    bag.methodGO = manager.object();
    bag.methodToCall = "DonutMachineBaking";

    // The group's origin lies at the height of the first mould, and the same height is taken off
    // each donut. The rise to 1.2 therefore stretches the donuts upward from the hot plate instead
    // of lifting them off it. There must be at least one mould.
    const Vec3 hot_plate = kUp * machine.moulds[0].y;
    Object& donuts = machine.object.add_child("InMachine", {hot_plate});
    const MeshPtr mesh = cooked_donut_mesh();
    for (Vec3 mould : machine.moulds) {
        Object& object = donuts.add_child("Donut" + std::to_string(bag.DonutsInTray.size()), {mould - hot_plate});
        // Scale zero keeps the ring unseen until it is piped. The scaling is on the ring alone, so
        // the parent that is carried keeps its full size.
        Object& ring = object.add_child("Ring", {.scale = Vec3(0)});
        attach_baking(ring, mesh, kDonutBatter, button.matDonutBaked);
        auto& donut = object.add<Donut_Machine_Plate>();
        wire_carried_donut(donut, .95f);
        donut._manager_donut = manager;
        bag.DonutsInTray.push_back(ring);
        manager.Machine_donuts.push_back(object);
        manager._boxColliderDonut.push_back(donut._boxColl);
    }
    auto& rising = donuts.add<ScaleTween>();
    rising.from = Vec3(1);
    rising.to = {1, 1.2f, 1};
    rising.duration = 9;
    rising.disable();
    button._donutScaleTween = rising;
    manager.initialDonutMachineParent = donuts;
    return bag;
}

// The lid hides the baking, so the machine rattles and steams.
void add_baking_show(const DoughKitchen& kitchen, const DonutMachineParts& machine, Bread_DonutMachineButton& button) {
    ParticleSystem& steam = add_particles(machine.object, kUp * 1.5f, rising_steam(1.2f));
    // The lid's position is copied once, so it must be shut when this is called. Each step adds
    // the rattle to that copy, so hops do not pile up: a sine of 1 lifts the lid by .05, and a
    // negative one leaves it shut. The position is written when idle too, so a shift made
    // elsewhere does not last.
    every_step(machine.object, [&steam, &button, &lid = machine.lid, shut = machine.lid.local_position()] {
        steam.emission = button.isMachineRunning && !button.canInteract;
        const float rattle = steam.emission ? std::max(0., std::sin(game_time() * 9)) : 0;
        lid.set_local_position(shut + kUp * rattle * .05f);
    });
    when(
        machine.object, [&button] { return button.donutTimerFill->fill_amount >= 1; },
        [&sounds = kitchen.sounds] { sounds.PlayCakeBakeSound(); });
}

}  // namespace

void add_machine_path(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager) {
    // Far enough back that the open lid stands whole above the switch, and a little to the right of the machine, where
    // the bag and the plate wait, so that the widest picture keeps clear of the fryer's corner.
    manager.cam_DonutMachinePos = add_station(kitchen, "AtMachine", {{kMachineX + .9f, 1.7f, .3f}, 7.3f, 30});
    manager.cam_Rotate_DonutMachine =
        add_station(kitchen, "AtMachineAndPlate", {{kMachineX + .9f, 1.75f, .2f}, 7.3f, 30.5f});

    const DonutMachineParts machine = add_donut_machine(kitchen.root, {kMachine}, kRadius);
    machine.lid.name = "MachineLid";
    machine.power.object.name = "MachineSwitch";
    auto& lid = machine.lid.add<Bread_DonutMachine>();
    auto& button = machine.power.object.add<Bread_DonutMachineButton>();
    wire_switch(kitchen, button, machine.power);
    const FillBar timer = add_sliding_timer(kitchen, "MachineTimer", kTimerShownX);
    button._donutMachine = lid;
    button.DonutTimerBG = timer.object;
    button.donutTimerFill = timer.fill;
    // Must be set before add_donuts, which passes this material on to each ring.
    button.matDonutBaked = browning_material();
    add_baking_show(kitchen, machine, button);

    lid._DonutMachineCollider = machine.lid.add<BoxCollider>(machine.lid_size);
    lid.DonutMachineAnchor = machine.hinge;
    lid._donutMachineOnButton = button;
    PipingBag& bag = add_donuts(kitchen, manager, machine, button);
    lid.PastryForDonutMachineGO = bag.object();
    lid.TrayInPos = bag.initialPos;
    lid._manager = manager.object();
    lid.managerMethodToCall = "DonutDragEnableToPlate";
    lid.hintToHookupMachine = hint_swipe(kitchen.ui.hints, {machine.lid, {0, 0, -1}}, {0, 120}).hidden();
    lid.hintToHookDownMachine = hint_swipe(kitchen.ui.hints, machine.lid, {0, -120}).hidden();
    manager.DonutMachineCloseHint = lid.hintToHookDownMachine;
    manager.DonutMachine = machine.object.hide();
    manager.donutMachineOpen = machine.lid;

    // The manager works with a fixed place for the plate; the frame makes that place fall on
    // kPlatePlace. The plate starts kWings to the right of it.
    constexpr Vec3 kFixed = MANAGER_DonutMaker::kMachinePlatePlace;
    manager.plateDonutsParent =
        add_serving_plate(add_frame(kitchen.root, kFixed, kPlatePlace), kFixed + kRight * kWings);
    manager.donutsArrayPos_Machine = plate_slots();
    hint_carrying(kitchen, manager.Machine_donuts,
                  add_next_slot(manager.plateDonutsParent, manager.donutsArrayPos_Machine, manager.countDonutMachine));
}
