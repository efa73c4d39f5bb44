/*
 * Paints sauce while the pointer is held and the game is in its sauce state; picking a sauce sets
 * the stamp number, shows the bottle and brush and hides the lettuce.
 */
#include "games/burger/sauce.h"

#include "games/burger/carried_piece.h"

void RayCastToObject::on_hit() {
    if (canDraw) debug_log(hit->object->name);
    CursorPicker::on_hit();
}

void Burger::MaskCursor::on_update() {
    canMask = pointer_held();
    if (canMask && is_time_to_paint()) GenerateMask();
}

bool Burger::MaskCursor::is_time_to_paint() const {
    return _manager->_gameState == BurgerMakingMANAGER::GameState::KetchupMasking;
}

void Burger_MaskingBottle::on_update() {
    Burger::slide_under_finger(object(), yPos);
    // Hidden by its own release; picked() shows it again.
    if (pointer_released()) object().hide();
}

void SidebarMaskingItem::picked() {
    _maskCursor->maskNo = maskNumber;
    bottleToEnabled->show();
    objectMaskBrush->show();
    lettuceBase->hide();
}
