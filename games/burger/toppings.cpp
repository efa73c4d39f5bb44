/*
 * Makes a piece when an item is picked and settles its fate on release. Until then the piece
 * follows the finger and its triggers record whether it touches the stack. Off the stack it is
 * destroyed; on it, it is reparented, reported and loses this component.
 */
#include "games/burger/toppings.h"

#include "games/burger/carried_piece.h"

using namespace Burger;

namespace {
constexpr const char* kStackTag = "ToppingCollider";
}  // namespace

void ToppingItem::picked() {
    announce();
    Object& piece = instantiate(itemToInstantiate, parent).set_local_scale(1);
    piece.require<ToppingPiece>().yPos = _manager->yPosTopping;
    sounds().PlaySidebarSelectItemSound();
}

void ToppingPiece::on_update() {
    if (canMove) slide_under_finger(object(), yPos);
    if (!pointer_released()) return;
    if (!isInCollision) return object().destroy();
    sounds().PlayDoneEffectSound();
    canMove = false;
    object().set_parent(parent);
    laid(Ref<BurgerMakingMANAGER>(find_first<BurgerMakingMANAGER>()));
    destroy();
}

void ToppingPiece::on_trigger_enter(Object& other) {
    if (other.tag != kStackTag) return;
    isInCollision = true;
    parent = other;
}

// The last parent is kept, so isInCollision alone decides whether the piece stays.
void ToppingPiece::on_trigger_exit(Object& other) {
    if (other.tag == kStackTag) isInCollision = false;
}

void Burger_ToppingCheeseLettuce::laid(BurgerMakingMANAGER& manager) {
    // Centres in the new parent's space and keeps the height, so it must follow set_parent.
    object().set_local_position({0, object().local_position().y, 0});
    moveableGO->hide();
    fixedGO->show();
    manager.TypeLastObjectCheese();
}
