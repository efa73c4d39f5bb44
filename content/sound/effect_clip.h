// How a recipe becomes a clip. Every clip is levelled by how loud it seems, so a recipe minds only its own balance.
#pragma once

#include "content/sound/synth.h"

namespace synth {

// Fills a silent sound of the clip's length.
using Recipe = void (*)(Sound&);

// `trim` is in decibels, for a sound that should stand out or stay back.
AudioClipPtr one_shot(const char* name, float seconds, Recipe recipe, float trim = 0);
// Plays `lead_in` seconds once (a click, a motor spinning up) and then repeats the `period` seconds after that.
AudioClipPtr looped(const char* name, float lead_in, float period, Recipe recipe, float trim = 0);

}  // namespace synth
