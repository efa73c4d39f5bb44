/*
 * Lays stamps under a moving brush and, through its trigger, removes those of another brush, both
 * only while a brush is held over the dish at painting time.
 */
#include "games/common/stamp_painter.h"

#include "engine/input/pointer.h"

void StampPainter::on_start() { currentPos = object().local_position(); }

void StampPainter::on_update() {
    if (pointer_held() && canMask && is_time_to_paint()) GenerateMask();
}

void StampPainter::GenerateMask() {
    const Vec2 here = object().local_position();
    // A resting brush lays nothing, so stamps don't pile up on one spot.
    if (!is_over_dish() || here == currentPos) return;
    go = instantiate(maskObject.at(maskNo), containerOfMask).set_local_position({here, 0});
    currentPos = here;
}

void StampPainter::on_trigger_enter(Object& other) {
    // Before the first stamp `go` is empty and gives no name to compare, so nothing is rubbed out.
    const bool is_foreign_stamp = other.tag == stamp_tag() && go && other.name != go->name;
    if (is_foreign_stamp && canMask && is_time_to_paint() && is_over_dish()) other.destroy();
}
