/*
 * Cuts the sausage one slice per press. The knife plays its stroke, moves along and has the next
 * piece thrown off, while a short lock keeps strokes from overlapping. When all cuts are made, one
 * further press reports the end.
 */
#include "games/sausage/slicing.h"

#include "engine/physics/rigid_body.h"
#include "games/sausage/local_moves.h"
#include "games/sausage/sounds.h"

namespace susuage {

// Each axis gets its own random force within its limits. Every call uses up the next piece, so
// there must be at least as many pieces as the knife makes cuts.
void Sausage_SlicedSausage::Sliced() {
    Vec3 force;
    for (int axis = 0; axis < 3; ++axis) force[axis] = random_float(myForceMin[axis], myForceMax[axis]);
    slicedPieces.at(i++)->require<RigidBody>().add_force(force);
}

void Sausage_KnifeSausageSlice::SlicedDone() {
    canMove = false;
    manager->send("SlicedDone");
}

void Sausage_KnifeSausageSlice::on_press() {
    if (!canMove) return;
    // Tested before cutting, so with a totalCount of 5 and a count from 0, five presses cut and
    // the sixth only reports.
    if (count >= totalCount) return SlicedDone();
    constexpr float kStroke = 0.1f;
    start(DelayE());
    glide_along(object(), Axis::Y, ySlicedPos, kStroke);
    glide_along(object(), Axis::Y, yInitialPos, kStroke, kStroke);
    sounds().PlayButtonTapSound();
    xCurrent += xIncrement;
    glide_along(object(), Axis::X, xCurrent, kStroke, 2 * kStroke);
    ++count;
    _slicedSausage->Sliced();
}

// Covers the whole stroke: 0.1 seconds down, 0.1 up and 0.1 along, each delayed until the one
// before has ended. If the stroke changes, this time must change too.
Routine Sausage_KnifeSausageSlice::DelayE() {
    canMove = false;
    co_await seconds(0.3f);
    canMove = true;
}

}  // namespace susuage
