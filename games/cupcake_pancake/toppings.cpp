/*
 * Drags a picture from a side bar onto the food and switches the food to the matching variant.
 * Pressing an item hides its icon, shows the follower and gives the picker the item's index. On
 * release, canDraw decides: the item is applied through landed, drop and apply, or the follower is
 * hidden at once.
 */
#include "games/cupcake_pancake/toppings.h"

#include "games/common/moves.h"

void CupCake_CupCakeSelect::EnableCup(int cupCake) {
    show_only(cups, cupCake);
    // Only the first choice moves the game on; later ones just change the liner.
    if (!std::exchange(isChangedOnce, true)) _cupCakeManager->CupCakeSelected();
}

void CupCake_Topping::EnableItem(int changeItem) { show_only(items, changeItem); }

void PanCake_LiquidTopping::EnableTopping(int topping) {
    show_only(toppings, topping);
    if (!std::exchange(isChangedOnce, true)) _panCakeManager->EnableDoneButton();
}

void ToppingPicker::take(int index) {
    stop("DisableLaterE");
    selectCup = index;
}

void ToppingPicker::drop() {
    // value() throws when there is no hit, so a caller has to check first, as ObjectPointerUp does
    // with canDraw.
    Object& food = hit.value().object;
    apply(food);
    debug_log(food.name + " changeCupCalled");
    start("DisableLaterE", DisableLaterE());
}

void ToppingPicker::on_hit() {
    debug_log("Ray Hit " + hit->object->name);
    if (canDraw) debug_log(hit->object->name);
}

Routine ToppingPicker::DisableLaterE() {
    co_await seconds(1);
    object().hide();
}

void CupCake_RayCastTopping::apply(Object& food) {
    const Object& layers = Ref(food.find_child("AfterBaking"));
    // With childIndex 1 and selectCup 2, the second child of AfterBaking is told to show item 2.
    layers.children().at(childIndex)->require<CupCake_Topping>().EnableItem(selectCup);
}

void ToppingItem::ObjectPointerDown(int setTex) {
    imgOfThis->disable();
    // The number has to be in place before the follower appears with its picture.
    _cupCake_CupCakeMoveable->brushInt = setTex;
    // Hidden first, so that a follower left over from the last drop starts afresh and shows this picture.
    moveableMaskBrush->hide().show();
    picker().take(setTex);
    soundController().PlaySidebarSelectItemSound();
}

void ToppingItem::ObjectPointerUp() {
    imgOfThis->enable();
    if (picker().canDraw) {
        landed();
        soundController().PlayDoneEffectSound();
    } else {
        moveableMaskBrush->hide();
        missed();
    }
}
