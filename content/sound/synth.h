// The synthesiser: a buffer of samples and the few things that every effect and tune is made from.
// Times are seconds, pitches are hertz.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace synth {

// A value that changes over time; a plain number converts to a constant one.
class Curve {
public:
    Curve(double constant) : value_([constant](float) { return static_cast<float>(constant); }) {}
    template <std::invocable<float> Function>
    Curve(Function function) : value_(function) {}

    float operator()(float time) const { return value_(time); }

private:
    std::function<float(float)> value_;
};

// Goes from one pitch to another in even musical steps, and stays there.
Curve slide(float from, float to, float seconds);
// Swings about `centre`, `rate` times a second, starting from its lowest point.
Curve wobble(float centre, float depth, float rate);
// Rises to 1 in `attack`, then falls to a third in every `decay`.
Curve strike(float attack, float decay);
// A smooth hump from 0 up to 1 and back.
Curve swell(float seconds);

// A recipe's own random numbers: the same sound at every launch, and the game's sequence left alone.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float operator()(float low, float high);

private:
    uint32_t state_;
};

class Sound {
public:
    // Silence.
    explicit Sound(float seconds);

    float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }

    // Mixes `other` in at a time. What reaches past the end is dropped.
    Sound& add(const Sound& other, float at = 0, float gain = 1);
    // Multiplies by an envelope.
    Sound& shape(const Curve& envelope);
    // Brings the two ends down to silence.
    Sound& fade(float in, float out);
    Sound& low_pass(const Curve& cutoff);
    // Keeps what lies about `centre`; the higher `sharpness`, the more it rings.
    Sound& band_pass(const Curve& centre, float sharpness);
    // Adds the echoes of a small tiled room.
    Sound& room(float amount);

    std::vector<float> samples;
};

// White noise.
Sound noise(float seconds, uint32_t seed);
// A steady tone with the given strength for each harmonic.
Sound tone(float seconds, const Curve& pitch, std::initializer_list<float> harmonics = {1});

// One way in which a struck thing vibrates.
struct Partial {
    float ratio;  // to the pitch
    float gain;
    float decay;
};
// Something struck or plucked, ringing until it has died away.
Sound ring(float pitch, std::initializer_list<Partial> partials, float attack = 0.003f);

// Scatters `per_second` grains, each made anew and mixed at a random strength, over a stretch of time.
Sound scatter(float seconds, float per_second, uint32_t seed, const std::function<Sound(Dice&)>& grain);

// The pitch of a key of the piano; 60 is middle C.
float key_pitch(int key);

}  // namespace synth
