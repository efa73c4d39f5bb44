/*
 * Lets a topping be dragged onto a donut. The selection item gives one index to both the picture
 * under the finger and the ray caster, and the release calls ChangeCup, which turns on the topping
 * with that index on the donut last hit. EnableMaskBrush clears the pictures, and on_settled shows
 * the current one again.
 */
#include "games/donut_bread/toppings.h"

#include "engine/render/camera.h"
#include "games/donut_bread/flavours.h"
#include "games/donut_bread/kitchen_steps.h"
#include "shell/my_utils.h"

void Donut_Moveable::messages(Messages& m) {
    m.add("EnableMaskBrush", &Donut_Moveable::EnableMaskBrush);
    m.add("disableMaskImage", &Donut_Moveable::disableMaskImage);
}

void Donut_Moveable::on_enabled() {
    call_later("EnableMaskBrush", 0.5f, [this] { EnableMaskBrush(); });
}

// Last in the step, so that the delayed call never makes the picture blink.
void Donut_Moveable::on_settled() {
    maskBrush.at(brushInt)->show().set_position(pointer_in_world(object().local_position().z));
}

bool Donut_RayCastTopping::is_dish(const Object& object) const { return object.tag == kDonutTag; }

void Donut_RayCastTopping::on_hit() {
    if (canDraw) debug_log(hit->object->name);
}

void Donut_RayCastTopping::ChangeCup() {
    // A miss empties the hit, so a release away from the donuts changes nothing.
    if (!hit) return;
    const auto& parts = hit->object->children();
    donut_sounds().PlayDoneEffectSound();
    parts.at(0)->children().at(1)->require<Donut_Topping>().EnableItem(selectCup);
    parts.at(1)->show();
    _manager->send(methodToCall);
}

Routine Donut_RayCastTopping::DisableLaterE() {
    co_await seconds(1);
    object().hide();
}

void Donut_ToppingSelection::ObjectPointerDown(int index) {
    imgOfThis->disable();
    // Set before the object is shown, since on_settled picks the picture by this index.
    _cupCake_CupCakeMoveable->brushInt = index;
    moveableMaskBrush->show().send("EnableMaskBrush");
    _cupCakeRayCast->selectCup = index;
    donut_sounds().PlayButtonTapSound();
}

void Donut_ToppingSelection::ObjectPointerUp() {
    imgOfThis->enable();
    if (_cupCakeRayCast->canDraw) _cupCakeRayCast->ChangeCup();
    // The picture is hidden on its own as well, so the old one is not up when the object is next
    // shown.
    moveableMaskBrush->send("disableMaskImage");
    moveableMaskBrush->hide();
}

Routine Donut_ToppingSelection::VideoShownE() {
    co_await seconds(0.5f);
    videoIcon->hide();
    MyUtils::SetBool(keyToCheck, true);
}
