#include "games/common/drag_to_drop.h"

void DragToDrop::on_press() {
    picked_up_ = is_free();
    if (picked_up_) pick_up();
}

void DragToDrop::on_drag() {
    if (!is_free()) return;
    // A finger that came down before the tool was armed takes hold of it now.
    if (!std::exchange(picked_up_, true)) pick_up();
    follow();
}

void DragToDrop::on_release() {
    if (is_free()) let_go();
}

void DragToDrop::on_trigger_enter(Object& other) {
    if (isCollided || !is_target(other)) return;
    isCollided = true;
    picked_up_ = false;
    drop_on(other);
}
