/*
 * Works the deep fryer: a spoon brings the donuts to the oil, a basket is lifted during frying and
 * then emptied, and the fried donuts go to the plate by tap. The routines pace themselves by timed
 * waits, which have to outlast the glides before them. Flags decide whether a press counts, and
 * the fried donuts share one in the manager.
 */
#include "games/donut_bread/fryer_tools.h"

#include "engine/physics/rigid_body.h"
#include "games/common/moves.h"
#include "games/donut_bread/donut_maker.h"
#include "games/donut_bread/kitchen_steps.h"

namespace {

constexpr float kMoveTime = 0.5f;
constexpr int kDonuts = 4;
constexpr float kBasketHeldY = 0.07f, kBasketLiftedY = 0.045f;
constexpr Vec3 kBasketSwung{0, -15, -90}, kBasketTipped{0, -40, -120};

}  // namespace

void Bread_FrySpoon::messages(Messages& m) {
    m.add("CanIntract", &Bread_FrySpoon::CanIntract);
    m.add("ToolEndedE", &Bread_FrySpoon::ToolEndedE);
}

void Bread_FrySpoon::CanIntract() {
    canIntract = true;
    glide(object(), initialPos, kMoveTime);
}

void Bread_FrySpoon::on_press() {
    if (std::exchange(canIntract, false)) start(spoonMoveToDonutAnim());
}

Routine Bread_FrySpoon::spoonMoveToDonutAnim() {
    const Ref<Object> donut = donutsObject.at(donutChildIndex);
    co_await seconds(0.1f);
    glide(object(), donutSpoonPos.at(donutChildIndex), kMoveTime);
    co_await seconds(kMoveTime);
    donut->set_parent(object());
    donut->set_local_position(kScoop);
    co_await seconds(0.1f);
    glide(object(), initialPos, kMoveTime);
    co_await seconds(kMoveTime);
    glide_and_turn(object(), moveToFryer.at(donutChildIndex), rotateValue, kMoveTime);
    co_await seconds(0.51f);
    // Physics takes over here, and the donut falls while it is still the spoon's child. It must
    // change parent before the spoon glides home, or it would be carried along.
    donut->require<RigidBody>().kinematic = false;
    co_await seconds(0.55f);
    donut->set_parent(DonutsParentInFryer);
    co_await seconds(0.2f);
    glide_and_turn(object(), initialPos, Vec3(0), kMoveTime);
    co_await seconds(0.55f);
    // With four donuts the index runs from 0 to 3; after the fourth it is 4, so the spoon stays
    // disarmed and clears the tray away.
    canIntract = ++donutChildIndex < kDonuts;
    if (!canIntract) co_await clear_away();
}

Routine Bread_FrySpoon::clear_away() {
    glide(fryer_Tray, kTrayAway, kMoveTime);
    co_await seconds(0.52f);
    fryer_Tray->hide();
    glide(object(), moveAwayPos, kMoveTime);
    methodGO->send(methodToCall);
    co_await seconds(1);
    object().hide();
}

Routine Bread_FrySpoon::ToolEndedE() {
    co_await seconds(0.1f);
    turn(object(), Vec3(0), kMoveTime);
    co_await seconds(kMoveTime);
    co_await leave_for(object(), moveAwayPos, methodGO, kMoveTime, [this] {
        soundGO->send(soundDoneMethod);
        methodGO->send(methodToCall);
    });
}

void Donut_Fryer::on_press() {
    // While frying, a press only lifts the basket and the release puts it back. Later,
    // moveUpFryerAnim grants one tap, which tips the basket; the exchange spends it.
    if (canMove) {
        glide_along(frypan, Axis::Y, kBasketHeldY, 0.2f);
    } else if (std::exchange(animBool, false)) {
        start(fryerDropAnim());
    }
}

void Donut_Fryer::on_release() {
    if (canMove) Reset();
}

void Donut_Fryer::moveUpFryerAnim() {
    animBool = true;
    glide_along(frypan, Axis::Y, kBasketLiftedY, kMoveTime);
}

void Donut_Fryer::Done() {
    // A finger may still hold the basket. Its release does nothing once the flag is down, so the
    // basket is put back here.
    canMove = false;
    Reset();
}

void Donut_Fryer::Reset() { glide_along(frypan, Axis::Y, stationaryY, 0.06f); }

void Donut_Fryer::drop(int index) { glide_and_turn(fryerDonuts.at(index), kDropPlaces.at(index), Vec3(0), kMoveTime); }

Routine Donut_Fryer::fryerDropAnim() {
    co_await seconds(0.5f);
    glide_and_turn(frypan, moveTo, kBasketSwung, 1.5f);
    co_await seconds(1.5f);
    turn(frypan, kBasketTipped, kMoveTime);
    co_await seconds(kMoveTime);
    for (Object& donut : fryerDonuts) donut.set_parent(donutPlateParent);
    co_await seconds(0.2f);
    drop(0);
    drop(1);
    // The second pair starts 0.1 s after the first, and the 0.6 s below covers its 0.5 s glide
    // before the basket moves off.
    co_await seconds(0.1f);
    drop(2);
    drop(3);
    co_await seconds(0.6f);
    glide_and_turn(frypan, kAfterDrop, Vec3(0), kMoveTime);
    co_await seconds(1);
    _donutManager->DonutMoveToTable();
}

void Donut_Fryer_Plate::messages(Messages& m) {
    m.add("canInteract", &Donut_Fryer_Plate::canInteract);
    m.add("disableCanInteract", &Donut_Fryer_Plate::disableCanInteract);
    m.add("disableRigidBody", &Donut_Fryer_Plate::disableRigidBody);
}

// on_press requires the rigid body, so a donut must be disarmed for good before it gets this
// message.
void Donut_Fryer_Plate::disableRigidBody() {
    object().require<BoxCollider>().destroy();
    object().require<RigidBody>().destroy();
}

void Donut_Fryer_Plate::on_press() {
    debug_log("enable");
    // The manager's flag is set below and cleared by count_served, so one donut at a time travels
    // to the plate.
    if (!canIntract || _manager_donut->donutStartMoveToPlate) return;
    object().require<RigidBody>().kinematic = true;
    _manager_donut->donutStartMoveToPlate = true;
    canIntract = false;
    _boxColl->disable();
    _manager_donut->donutMoveOutAnim(object());
}
