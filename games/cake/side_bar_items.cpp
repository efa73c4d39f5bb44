/*
 * Handles picking up and letting go of side bar items. Pressing hides the item's picture, switches
 * the drag rotation off and records the choice; letting go brings both back. A brush paints while
 * it is held, a piece of fruit is created at the press, and the other items take effect on
 * release.
 */
#include "games/cake/side_bar_items.h"

void CakeBarItem::set_held(bool held) {
    imgOfThis->set_enabled(!held);
    cakeCameraRotate->set_active(!held);
}

void Cake_SidebarMaskBrush::ObjectPointerDown(int i) {
    set_held(true);
    moveableMaskBrush->show();
    // The painter and the brush that follows the finger get the same index, so what is seen is
    // what paints.
    _maskCursor->maskNo = i;
    _maskCursor->canMask = true;
    _cakeMoveableMaskBrush->brushInt = i;
    soundController().PlaySidebarSelectItemSound();
}

void Cake_SidebarMaskBrush::ObjectPointerUp() {
    set_held(false);
    _maskCursor->canMask = false;
    soundController().PlayToolEndSound();
}

void Cake_FruitToppingDecoration::ObjectPointerDown(int) {
    set_held(true);
    // A press makes a new piece, so pieces add up under the parent.
    Object& piece = instantiate(fruitGO);
    piece.set_parent(instantiateParent);
    piece.show().set_local_scale(0.1f);
    soundController().PlaySidebarSelectItemSound();
}

void CakeDropItem::ObjectPointerDown(int setTex) {
    set_held(true);
    moveableMaskBrush->show();
    _cakeUpperTextureTopping->brushInt = setTex;
    choose(setTex);
}

void CakeDropItem::ObjectPointerUp() {
    set_held(false);
    // Let go away from the cake, the item changes nothing there, though its index stays chosen.
    if (_rayCastToCake->canChangeTex) apply();
}

void Cake_SidebarUpperTopping::choose(int index) {
    _cakeTopTextureChange->changeTex = index;
    soundController().PlaySidebarSelectItemSound();
}

void Cake_SidebarUpperTopping::apply() {
    // The topping starts out hidden and needs showing once; later drops just change its texture.
    if (std::exchange(firstTimeChange, false)) toppingGO->show();
    _cakeTopTextureChange->ChangeUpperToppingTexture();
}

void Cake_SidebarSideTopping::choose(int index) {
    _cakeSideToppingTextureChange->changeTex = index;
    soundController().PlaySidebarSelectItemSound();
}

void Cake_SidebarSideTopping::apply() {
    toppingGO->show();
    _cakeSideToppingTextureChange->ChangeSideToppingTexture();
}
