// The band that plays the tunes and the chimes, and the small noises that the kitchen's sounds are built from.
#pragma once

#include "content/sound/synth.h"

namespace synth {

// Plays a key of the piano, held for a time. Struck instruments ring as long as they like.
using Instrument = Sound (*)(int key, float seconds);

Sound marimba(int key, float seconds = 0);
Sound music_box(int key, float seconds = 0);
Sound steel_drum(int key, float seconds = 0);
Sound ukulele(int key, float seconds);
Sound electric_piano(int key, float seconds);
Sound flute(int key, float seconds);
Sound accordion(int key, float seconds);
Sound bass(int key, float seconds);

// A drop or a bubble, whose pitch rises as it closes.
Sound bubble(float pitch, float decay);
// A knock on wood, and one on a china or steel bowl.
Sound knock(float pitch);
Sound clink(float pitch);
// A very short burst of noise: a grain landing, a spit of fat, a catch snapping.
Sound tick(float pitch, float decay, uint32_t seed);
// Something soft and heavy coming to rest.
Sound thud(float pitch);
// Air rushing past.
Sound whoosh(float seconds, float from, float to);

}  // namespace synth
