#pragma once

#include "games/common/uses_sound.h"
#include "shell/sound/pizza_sound_controller.h"

using UsesPizzaSound = UsesSoundOf<SoundController_pizza>;
