/*
 * Carries a piece of fruit under the finger, tilts it by its distance from the cake's centre, and
 * keeps or destroys it on release. Position and heading go to the root and the tilt to the child,
 * so neither overwrites the other. The trigger callbacks keep the flag that decides the piece's
 * fate.
 */
#include "games/cake/topping_object.h"

#include "engine/render/camera.h"

namespace {

// Distances from the cake's centre.
constexpr float kEdgeBegins = 0.4f;
constexpr float kEdgeEnds = 0.45f;
constexpr float kSideEnds = 0.53f;

constexpr float kTiltPerDistance = 1800;
constexpr float kTippingPoint = 71;
constexpr float kTiltOnSide = 75;

}  // namespace

bool CakeToppingObject::is_fruit_time() const {
    return _cakeManager->_cakeGameState == Cake_Manager::CakeGameState::FruitTopping;
}

void CakeToppingObject::on_press() {
    if (!is_fruit_time()) return;
    canDrag = true;
    screenSpace = main_camera().world_to_screen(parent->position());
    cakeAndCamRotate->hide();
    _cakeTurnTween->disable();
}

void CakeToppingObject::on_update() {
    if (!is_fruit_time()) return;
    if (pointer_held() && canDrag) follow_finger();
    const Vec3 centre = refrenceTopping->position();
    distance = glm::distance(centre, parent->position());
    parent->look_at({centre.x, parent->position().y, centre.z});
    if (pointer_released()) let_go();
}

void CakeToppingObject::follow_finger() {
    debug_log("MouseDown");
    Vec3 place = pointer_in_world(screenSpace.z);
    // Both values date from earlier steps. A piece that has tipped over the edge may follow the
    // finger's height down the side; otherwise its height is pinned.
    if (distance > kEdgeEnds && distance < kSideEnds && angle > kTippingPoint) {
        debug_log("Entered in bottom area");
        object().set_local_angles({-kTiltOnSide, 0, 0});
    } else {
        place.y = returnPosition.y;
    }
    parent->set_position(place);

    if (distance <= kEdgeBegins) {
        object().set_local_angles(Vec3(0));
    } else if (distance < kEdgeEnds) {
        // At 0.42 the tilt is 36; from about 0.4394 it passes 71 and the piece snaps to 75. Beyond
        // the edge the angle keeps its last value, which the side test above relies on.
        angle = (distance - kEdgeBegins) * kTiltPerDistance;
        debug_log(std::to_string(angle));
        object().set_local_angles({angle < kTippingPoint ? -angle : -kTiltOnSide, 0, 0});
    }
}

void CakeToppingObject::let_go() {
    cakeAndCamRotate->show();
    _cakeTurnTween->enable();
    canDrag = false;
    if (isAttached) {
        soundController().PlayDoneEffectSound();
    } else {
        parent->destroy();
    }
}

void CakeToppingObject::on_trigger_enter(Object& other) {
    if (other.tag == "Cake") isAttached = true;
}

void CakeToppingObject::on_trigger_exit(Object& other) {
    if (other.tag == "Cake") isAttached = false;
}
