/*
 * Reaches the one shared sound controller, which must exist before the first call.
 */
#pragma once

#include "shell/sound/sausage_sound_controller.h"

namespace susuage {

inline SoundController& sounds() { return *SoundController::_instance; }

}  // namespace susuage
