// The music. Each tune is a verse and a chorus, and takes more than half a minute to come round.
#pragma once

#include "engine/audio/audio_clip.h"

namespace tunes {

extern const AudioClipPtr bakery;  // the menus, the hub, and the cake, cupcake and pancake kitchens
extern const AudioClipPtr menu, burger, donut, candy, pizza, sausage;

}  // namespace tunes
