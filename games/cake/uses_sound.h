#pragma once

#include "engine/engine.h"
#include "games/common/uses_sound.h"
#include "shell/sound/sound_controller.h"

// For the cake, cupcake and pancake kitchens.
using UsesSound = UsesSoundOf<SoundController>;
