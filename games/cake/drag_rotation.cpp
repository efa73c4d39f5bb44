/*
 * Sorts a drag into turning the cake or tilting the camera, and applies it in fixed steps.
 * Distances are measured from the last step taken, so a slow drag adds up until it passes a
 * threshold. The first direction to win sets a flag that shuts the other out until end_drag clears
 * both. Derived classes decide where the tilt is kept and whether it is eased.
 */
#include "games/cake/drag_rotation.h"

#include "games/cake/cake_manager.h"

namespace {

constexpr float kPixelsToBeginTurn = 10;
constexpr float kPixelsPerTurn = 1;
constexpr float kPixelsPerTilt = 3;
constexpr float kTurnStep = 6;
constexpr float kTiltStep = 2;
constexpr float kLowestTilt = 26;
constexpr float kHighestTilt = 70;

}  // namespace

void DragRotation::on_update() {
    if (pointer_pressed()) previousPos = pointer_position();
    if (pointer_held()) follow_drag();
    // While fruit is being placed, a release leaves the flags and the stopped turn tween as they
    // are.
    if (pointer_released() && _cakeManager->_cakeGameState != Cake_Manager::CakeGameState::FruitTopping) end_drag();
}

void DragRotation::follow_drag() {
    currentPos = pointer_position();
    differenceX = currentPos.x - previousPos.x;
    differenceY = currentPos.y - previousPos.y;
    // Moving 12 pixels right passes this threshold, claims the drag below and turns the cake by -6
    // degrees. After that, more than 1 pixel is enough for another step.
    if (std::abs(differenceX) > kPixelsToBeginTurn) {
        _cakeTurnTween->disable();
        canCakeRotateManual = true;
    }
    if (std::abs(differenceY) > kPixelsPerTilt) {
        // Tested before the turn is claimed, so a frame that passes both thresholds at once goes
        // to the tilt.
        if (!cakeRotate) camRotate = true;
        // The limit is tested before the step: a tilt of 27 still goes to 25, and there it stops.
        if (camRotate && differenceY > 0 && tilt() > kLowestTilt) set_tilt(tilt() - kTiltStep);
        if (camRotate && differenceY < 0 && tilt() < kHighestTilt) set_tilt(tilt() + kTiltStep);
        previousPos = currentPos;
    }
    if (canCakeRotateManual && !camRotate) cakeRotate = true;
    if (cakeRotate && std::abs(differenceX) > kPixelsPerTurn) {
        cake->set_angles({0, cake->angles().y - std::copysign(kTurnStep, differenceX), 0});
        previousPos = currentPos;
    }
}

void DragRotation::end_drag() {
    _cakeTurnTween->enable();
    canCakeRotateManual = cakeRotate = camRotate = false;
}

void CakeAndCameraRotate::on_update() {
    // Runs first, so that the easing below already aims at this frame's tilt.
    DragRotation::on_update();
    const Quat target = from_euler({camTargetRotationX, 0, 0});
    myCameraAnchor->set_local_rotation(approach(myCameraAnchor->local_rotation(), target, 10 * frame_time()));
}

void DonutGame::CakeAndCameraRotate::set_tilt(float degrees) {
    const Vec3 angles = myCameraAnchor->local_angles();
    myCameraAnchor->set_local_angles({degrees, angles.y, angles.z});
}

void DonutGame::CakeAndCameraRotate::end_drag() {
    // While this is false, a release keeps the drag's direction and leaves the turn tween off.
    if (canCakeRotate) DragRotation::end_drag();
}
