/*
 * Gives the candy code one short way to reach its shared sound controller.
 */
#pragma once

#include "shell/sound/candy_sound_controller.h"

inline SoundController_Candy& candy_sound() { return SoundController_Candy::_instance; }
