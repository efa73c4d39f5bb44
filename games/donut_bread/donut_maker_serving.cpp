/*
 * Brings cooked donuts to a plate, one at a time, for three ways of cooking. Each way packs its
 * plate, origin, slots, counter and follow-up into a Serving, from which the shared steps work.
 * count_served then arms the donuts left behind or starts the follow-up.
 */
#include "games/donut_bread/donut_maker.h"
#include "games/donut_bread/kitchen_steps.h"

namespace {

constexpr int kDonutsOnPlate = 3;
constexpr Vec3 kAboveFryerPlate{0.37f, 0.1f, 0.065f};

}  // namespace

Routine MANAGER_DonutMaker::donutMoveOvenPlateAnimE(Ref<Object> donut) {
    return slide_into_slot({plateOvenParent, initialDonutParent, donutsArrayPos_Oven, countOven, Oven_donuts,
                            _boxColliderOven, &MANAGER_DonutMaker::DonutOvenOnTableE},
                           donut);
}

Routine MANAGER_DonutMaker::donutMoveMachinePlateAnimE(Ref<Object> donut) {
    return slide_into_slot({plateDonutsParent, initialDonutMachineParent, donutsArrayPos_Machine, countDonutMachine,
                            Machine_donuts, _boxColliderDonut, &MANAGER_DonutMaker::DonutMachineOnTableE},
                           donut);
}

void MANAGER_DonutMaker::take_onto_plate(const Serving& serving, Object& donut) {
    // The donut leaves the origin first, so the message reaches only what stays behind.
    donut.set_parent(serving.plate);
    send_to_children(serving.origin, "disableCanInteract");
}

Routine MANAGER_DonutMaker::slide_into_slot(Serving serving, Ref<Object> donut) {
    take_onto_plate(serving, donut);
    co_await seconds(0.2f);
    // The number already served is the slot index, so the first donut takes slot 0. It rises only
    // after the glide, so two donuts in motion would share a slot.
    glide(donut, serving.slots.at(serving.served), 0.3f);
    co_await seconds(1);
    count_served(serving);
}

Routine MANAGER_DonutMaker::donutMoveOutE(Ref<Object> donut) {
    const Serving serving{
        platefryerParent, initialfryerDonutParent,           donutsArrayPos_Fryer, count, Fryer_donuts,
        _boxCollider,     &MANAGER_DonutMaker::DonutOnTableE};
    take_onto_plate(serving, donut);
    co_await seconds(0.2f);
    glide_and_turn(donut, kAboveFryerPlate, Vec3(0), 0.5f);
    co_await seconds(0.5f);
    glide(donut, serving.slots.at(serving.served), 0.5f);
    co_await seconds(0.5f);
    count_served(serving);
}

void MANAGER_DonutMaker::count_served(const Serving& serving) {
    // The counter is raised through a const Serving, so it has to be a reference to a count that
    // outlives it. Counts 1 and 2 arm the waiting donuts again; 3 goes on to close the plate.
    donutStartMoveToPlate = false;
    if (++serving.served < kDonutsOnPlate) return send_to_children(serving.origin, "canInteract");
    send_to_all(serving.donuts, "disableCanInteract");
    for (BoxCollider& collider : serving.colliders) collider.enable();
    serving.plate.require<BoxCollider>().disable();
    start((this->*serving.on_table)());
}

Routine MANAGER_DonutMaker::take_to_table(Ref<Object> plate) {
    cut_to(camDonutReadyTablePos);
    co_await seconds(0.7f);
    plate->hide();
    finalDonutPlate->show();
    clear_fade();
    co_await seconds(1);
    ToppingFlavour();
}
