// The last steps that turn a synthesised sound into a clip's samples.
#pragma once

#include "content/sound/synth.h"

namespace synth {

// How loud a sound seems, in LUFS when both speakers play it: over its whole length, and at its loudest moment.
float loudness(const Sound& sound);
float loudest_moment(const Sound& sound);

// Blends the end into what comes just before `loop_from`, so that the jump back cannot be heard.
void close_loop(Sound& sound, float loop_from);
// Cuts the sound to `seconds` and mixes what rang on past that into the beginning.
void wrap_tail(Sound& sound, float seconds);

// Amplifies by `decibels`, rounds off the peaks that would leave too little headroom, and quantises.
Samples to_samples(const Sound& sound, float decibels);

}  // namespace synth
