/*
 * Lets a finger carry a donut until it touches its target or is let go, then hands it to its
 * manager or slides it home. The subclasses supply landed and travelling, the latter a reference
 * to a flag kept in the manager. Donuts with the same manager share that flag, so picking one up
 * blocks the others.
 */
#include "games/donut_bread/carried_donuts.h"

#include "games/donut_bread/boxes.h"
#include "games/donut_bread/donut_maker.h"
#include "games/donut_bread/kitchen_steps.h"

void CarriedDonut::messages(Messages& m) {
    m.add("canInteract", &CarriedDonut::canInteract);
    m.add("disableCanInteract", &CarriedDonut::disableCanInteract);
}

void CarriedDonut::on_press() {
    if (!canIntract || travelling()) return;
    held_ = travelling() = true;
    finger.grab(object());
    donut_sounds().PlayButtonTapSound();
}

void CarriedDonut::on_drag() {
    if (held_ && canIntract) follow();
}

void CarriedDonut::on_release() {
    // A donut that was not picked up, or has already landed, must not be sent home.
    if (!std::exchange(held_, false)) return;
    glide(object(), returningPos, 0.2f);
    start(boolReset());
}

Routine CarriedDonut::boolReset() {
    // A little longer than the 0.2 second slide, so the next donut can be taken only when this one
    // is back.
    co_await seconds(0.22f);
    // A donut that touches its target on the way home keeps the flag; for the boxes,
    // donutMoveBoxesAnimE clears it.
    if (!collided) travelling() = false;
}

void CarriedDonut::on_trigger_enter(Object& other) {
    if (collided || other.tag != target_tag_) return;
    collided = true;
    // Clearing both flags ends the drag at once, and the release that follows does nothing.
    canIntract = held_ = false;
    _boxColl->disable();
    // It may be sliding home, to a place that means nothing under its new parent.
    stop_tweens(object());
    donut_sounds().PlayToolEndSound();
    landed();
}

void CarriedDonut::carry_at(float world_height) {
    finger.carry(object());
    const Vec3 at = object().position();
    // The finger decides x and z; only the height is replaced.
    object().set_position({at.x, world_height, at.z});
}

bool& PlateDonut::travelling() { return _manager_donut->donutStartMoveToPlate; }

void Donut_Oven_Plate::landed() {
    debug_log("Collide with plate");
    _manager_donut->donutMoveOvenPlateAnim(object());
}

void Donut_Machine_Plate::landed() {
    debug_log("Collide with plate");
    _manager_donut->donutMoveMachinePlateAnim(object());
}

bool& Donut_MoveTo_Box::travelling() { return boxes_manager_donut->donutStartMoveToBox; }

void Donut_MoveTo_Box::follow() {
    carry_at(incY);
    const Vec3 at = object().local_position();
    // The carrying height is a world value but this floor is local: with returningPos.y at 0.2, a
    // local y of 0.1 is raised to 0.2, while 0.5 stays.
    object().set_local_position({at.x, std::max(at.y, returningPos.y), at.z});
}

void Donut_MoveTo_Box::landed() { boxes_manager_donut->donutMoveBoxesAnim(object()); }
