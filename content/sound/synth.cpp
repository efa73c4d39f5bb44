/*
 * Builds sounds as plain float buffers. noise, tone, ring and scatter each create a Sound, and its
 * methods then change the samples in place and return the same object, so a chain runs from left
 * to right and its order matters. A buffer's length is fixed when it is made: mixing and echoes
 * never extend it. Curves are read with the time since the start of the buffer they are applied
 * to, and all chance comes from a seeded Dice, so a recipe repeats exactly.
 */
#include "content/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/core/math.h"

namespace synth {
namespace {

constexpr float kHighestPitch = 12000;  // partials above this only add harshness
constexpr size_t kFilterBlock = 16;     // samples between two looks at a filter's curve

size_t sample_at(float seconds) { return static_cast<size_t>(std::lround(std::max(seconds, 0.f) * kSampleRate)); }
float time_of(size_t sample) { return static_cast<float>(sample) / kSampleRate; }
// Half a cosine wave, level at both ends, so that fades and envelopes start and stop without a
// corner.
float smooth_rise(float fraction) { return 0.5f - 0.5f * std::cos(kPi * std::clamp(fraction, 0.f, 1.f)); }

struct Bands {
    float low, band;
};

// A state-variable filter, which stays stable however fast its frequency moves.
void filter(std::vector<float>& samples, const Curve& frequency, float sharpness, float Bands::*kept) {
    const float damping = 1 / sharpness;
    float first = 0, second = 0, gain = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The tangent makes up for the bending of frequencies in a sampled filter. It shoots up
        // towards half the sample rate, so the curve must stay below that. Working it out once per
        // block spares a costly call for each sample.
        if (i % kFilterBlock == 0) gain = std::tan(kPi * frequency(time_of(i)) / kSampleRate);
        const float high = (samples[i] - (damping + gain) * first - second) / (1 + gain * (damping + gain));
        const float band = gain * high + first;
        const float low = gain * band + second;
        // These two carry the filter's memory to the next sample, and must be updated after all
        // three outputs are worked out.
        first = band + gain * high;
        second = low + gain * band;
        // Scaling by the damping gives the band a gain of 1 at its centre, whatever the sharpness.
        samples[i] = Bands{low, band * damping}.*kept;
    }
}

}  // namespace

Curve slide(float from, float to, float seconds) {
    // Both ends must be above zero, since the glide works by ratio: from 260 to 520, the halfway
    // point is about 368.
    return [=](float time) { return from * std::pow(to / from, std::min(time / seconds, 1.f)); };
}

Curve wobble(float centre, float depth, float rate) {
    return [=](float time) { return centre - depth * std::cos(kTau * rate * time); };
}

Curve strike(float attack, float decay) {
    // Both branches give 1 at `attack`, so there is no jump between them.
    return [=](float time) { return time < attack ? smooth_rise(time / attack) : std::exp((attack - time) / decay); };
}

Curve swell(float seconds) {
    return [=](float time) { return smooth_rise(1 - std::abs(2 * time / seconds - 1)); };
}

float Dice::operator()(float low, float high) {
    // A state of zero would stay zero for good; the constructor's + 1 gives seed 0 a start.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, which gives a fraction from 0 to just under 1.
    return low + (high - low) * static_cast<float>(state_ >> 8) / (1 << 24);
}

Sound::Sound(float seconds) : samples(sample_at(seconds)) {}

Sound& Sound::add(const Sound& other, float at, float gain) {
    // Limiting the start first keeps the subtraction below from wrapping round when `at` lies past
    // the end.
    const size_t start = std::min(sample_at(at), samples.size());
    const size_t count = std::min(other.samples.size(), samples.size() - start);
    for (size_t i = 0; i < count; ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Sound& Sound::shape(const Curve& envelope) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= envelope(time_of(i));
    return *this;
}

Sound& Sound::fade(float in, float out) {
    const size_t rising = std::min(sample_at(in), samples.size());
    const size_t falling = std::min(sample_at(out), samples.size());
    // A fade of zero length skips its loop, and with it the division by zero.
    for (size_t i = 0; i < rising; ++i) samples[i] *= smooth_rise(static_cast<float>(i) / rising);
    for (size_t i = 0; i < falling; ++i) samples.rbegin()[i] *= smooth_rise(static_cast<float>(i) / falling);
    return *this;
}

Sound& Sound::low_pass(const Curve& cutoff) {
    // 0.707 is the sharpness that gives the flattest response, without a peak at the cutoff.
    filter(samples, cutoff, 0.707f, &Bands::low);
    return *this;
}

Sound& Sound::band_pass(const Curve& centre, float sharpness) {
    filter(samples, centre, sharpness, &Bands::band);
    return *this;
}

Sound& Sound::room(float amount) {
    constexpr float kFeedback = 0.68f, kDullness = 0.35f;
    // Each wall listens to this copy, so it does not echo what the other walls have already added.
    const std::vector<float> dry = samples;
    // The delays, in samples, are prime numbers, so the four trains of echoes seldom fall together
    // and do not ring at one pitch.
    for (size_t delay : {1307, 1637, 1811, 2129}) {
        std::vector<float> wall(delay);
        float dulled = 0;
        for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            // Reads what was stored one delay ago before the next line overwrites it. Smoothing it
            // on every pass dulls each echo further, and the feedback below 1 lets them die away.
            dulled += (wall[at] - dulled) * kDullness;
            wall[at] = dry[i] + dulled * kFeedback;
            samples[i] += dulled * amount / 4;
        }
    }
    return *this;
}

Sound noise(float seconds, uint32_t seed) {
    Sound sound(seconds);
    Dice dice(seed);
    for (float& sample : sound.samples) sample = dice(-1, 1);
    return sound;
}

Sound tone(float seconds, const Curve& pitch, std::initializer_list<float> harmonics) {
    Sound sound(seconds);
    // The phase in whole turns, summed sample by sample so that a changing pitch causes no jump,
    // and kept below 1 so that a long tone loses no precision.
    float turn = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const std::complex<float> fundamental = std::polar(1.f, kTau * turn);
        std::complex<float> harmonic = fundamental;
        for (float gain : harmonics) {
            sound.samples[i] += gain * harmonic.imag();
            // Multiplying by the fundamental steps to the next harmonic without another sine call.
            harmonic *= fundamental;
        }
        turn += pitch(time_of(i)) / kSampleRate;
        turn -= std::floor(turn);
    }
    return sound;
}

Sound ring(float pitch, std::initializer_list<Partial> partials, float attack) {
    constexpr float kDecaysUntilSilent = 6;
    // The longest decay sets the length, so `partials` must not be empty. After six decays about
    // 0.25 percent is left, and the closing fade hides the cut.
    Sound sound(kDecaysUntilSilent * std::ranges::max(partials, {}, &Partial::decay).decay);
    for (const Partial& partial : partials) {
        if (pitch * partial.ratio > kHighestPitch) continue;
        // Each multiplication by this number turns the swing by one sample's angle and shrinks it
        // a little. Doubles are used because the rounding error builds up over thousands of steps.
        const std::complex<double> turn = std::polar<double>(std::exp(-1.0 / (partial.decay * kSampleRate)),
                                                             kTau * pitch * partial.ratio / kSampleRate);
        std::complex<double> swing = partial.gain;
        // A short partial stops after twelve of its own decays, long since inaudible, instead of
        // running for the whole buffer.
        const size_t count = std::min(sound.samples.size(), sample_at(2 * kDecaysUntilSilent * partial.decay));
        for (size_t i = 0; i < count; ++i, swing *= turn) sound.samples[i] += static_cast<float>(swing.imag());
    }
    return sound.fade(attack, sound.seconds() / 4);
}

Sound scatter(float seconds, float per_second, uint32_t seed, const std::function<Sound(Dice&)>& grain) {
    Sound sound(seconds);
    Dice dice(seed);
    // The factor averages 1, so the rate holds while the gaps vary: at 10 a second they run from
    // 0.02 to 0.18 seconds.
    for (float at = 0; at < seconds; at += dice(0.2f, 1.8f) / per_second) {
        const float strength = dice(0.5f, 1);
        // Squaring gives strengths from 0.25 to 1, with more quiet grains than loud. The grain
        // draws from the same dice, so a change in how many numbers it takes shifts all later
        // grains.
        sound.add(grain(dice), at, strength * strength);
    }
    return sound;
}

// Twelve keys double the pitch: 69 gives 440 and 81 gives 880.
float key_pitch(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }

}  // namespace synth
