/*
 * Turns presses on the side bar into toppings. An item either creates a loose piece, which then
 * follows the finger by itself, or shows a moving picture whose layer appears if it is released
 * over the pan. Items and pieces act only in the manager's topping state.
 */
#include "games/pizza/toppings.h"

#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "shell/my_utils.h"

void RayCastToPizza::on_hit() {
    // Copied before canDraw is cleared, so on the release step Pizza_TopDecoration::let_go() can
    // still see that the finger was over the pan.
    canChangeTex = canDraw;
    if (pointer_released()) canDraw = false;
}

void PizzaBarItem::on_start() {
    imgOfThis = object().require<Image>();
    if (MyUtils::GetBool(keyToCheck)) videoIcon->hide();
}

bool PizzaBarItem::is_usable() const { return _manager->is_topping() && MyUtils::GetBool(keyToCheck); }

void PizzaBarItem::ObjectPointerDown() {
    if (!is_usable()) return;
    imgOfThis->disable();
    picked_up();
}

void PizzaBarItem::ObjectPointerUp() {
    if (!is_usable()) return;
    imgOfThis->enable();
    let_go();
}

void Pizza_ToppingDecoration::picked_up() {
    Object& piece = instantiate(fruitGO);
    piece.set_parent(instantiateParent);
    piece.show().set_local_scale(1);
    soundController().PlaySidebarSelectItemSound();
}

void Pizza_TopDecoration::let_go() {
    if (_rayCastToPizza->canChangeTex) objectToEnable->show();
}

void MovingImages::on_enabled() {
    // Hidden for 0.1 s so that on_update() can bring the object under the pointer before it is
    // seen.
    srOfThis->disable();
    call_later("EnableSprite", 0.1f, [this] { EnableSprite(); });
}

void MovingImages::on_update() {
    if (pointer_released()) {
        srOfThis->disable();
        object().hide();
    }
    object().set_position(pointer_in_world(kDepth));
}

void PizzaToppingObject::on_press() {
    if (!_manager->is_topping()) return;
    // The ray picker must look through it.
    object().layer = kUntouchableLayer;
    canDrag = true;
}

void PizzaToppingObject::on_update() {
    if (!_manager->is_topping()) return;
    if (canDrag) follow_finger();
    // Each piece sees every release, held or not, so an unattached one goes whichever was dragged.
    if (pointer_released()) let_go();
}

void PizzaToppingObject::follow_finger() {
    if (pointer_held()) debug_log("MouseDown");
    debug_log(_rayCastPizza->canDraw ? "If" : "Else");
    // Feeding back the piece's own screen depth keeps its distance from the camera while it is
    // dragged.
    const Vec3 finger = pointer_in_world(main_camera().world_to_screen(parent->position()).z);
    parent->set_position(finger);
    // Over the pan, or with the object below -4, say at -4.6, the root is put at -4 under the
    // finger.
    if (_rayCastPizza->canDraw || object().position().y < kPizzaHeight) {
        parent->set_position({finger.x, kPizzaHeight, finger.z});
    }
    const Vec3 faced = refrenceTopping->position();
    // Using the root's own height for the target keeps the piece from tipping up or down.
    parent->look_at({faced.x, parent->position().y, faced.z});
}

void PizzaToppingObject::let_go() {
    canDrag = false;
    if (!isAttached) return parent->destroy();
    object().layer = 0;
    soundController().PlayDoneEffectSound();
}

void PizzaToppingObject::on_trigger_enter(Object& other) {
    if (other.tag == "Pizza") isAttached = true;
}

void PizzaToppingObject::on_trigger_exit(Object& other) {
    if (other.tag == "Pizza") isAttached = false;
}

void pizzamaker::ScrollingItemRepos::Repos() {
    // Item 0 is the anchor: with it at y = 0 and a spacing of 50, the next are at -50 and -100. An
    // empty list is left alone.
    for (size_t i = 1; i < rect.size(); ++i) {
        rect[i]->set_local_position({rect[0]->local_position().x, rect[i - 1]->local_position().y - spacing, 0});
    }
}
