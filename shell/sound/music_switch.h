// What every music button does.
#pragma once

#include "shell/sound/basic_sounds.h"

bool is_music_on();
// Switching off silences whichever tune is playing; switching on starts that of `sounds`, if there is a controller.
void toggle_music(BasicSounds* sounds);
