/*
 * Decides from the state and from whether the finger is over the cake if a drag may rotate, an
 * item apply or a brush paint.
 */
#include "games/cake/mask_painting.h"

using State = Cake_Manager::CakeGameState;

void RayCastToCake::on_hit() {
    _cakeAndCameraRotate->set_enabled(!canDraw);
    if (!canDraw) {
        canChangeTex = false;
    } else if (_cakeManager->_cakeGameState >= State::UpperTopping) {
        canChangeTex = true;
    }
    CursorPicker::on_hit();
}

bool MaskCursor::is_time_to_paint() const { return _cakeManager->_cakeGameState == State::Masking; }
