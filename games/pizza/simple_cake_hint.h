/*
 * Shows and hides four oven hints independently; no call hides another hint, so a caller that
 * wants one at a time must switch the previous one off itself.
 */
#pragma once

#include "engine/engine.h"

namespace pizzamaker {

// The oven's four hints, for a scene to bind.
class SimpleCakeHint : public Component {
public:
    Ref<Object> ovenBtn, ovenDoorBtn, dragDown, dragUp;

    void OvenBtnHintOn() { ovenBtn->show(); }
    void OvenBtnHintOff() { ovenBtn->hide(); }
    void OvenDoorBtnHintOn() { ovenDoorBtn->show(); }
    void OvenDoorBtnHintOff() { ovenDoorBtn->hide(); }
    void OvenDragDownHintOn() { dragDown->show(); }
    void OvenDragDownHintOff() { dragDown->hide(); }
    void OvenDragUpHintOn() { dragUp->show(); }
    void OvenDragUpHintOff() { dragUp->hide(); }
};

}  // namespace pizzamaker
