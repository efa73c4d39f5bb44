/*
 * Measures how loud a finished sound seems, hides the seam of a loop and converts the floats to
 * 16-bit samples. Both loudness measures rest on one running sum of weighted energy, and their
 * results are in decibels, so a caller can subtract one from a target and pass the difference to
 * to_samples as the gain. The two loop functions change the sound in place, so they belong before
 * measuring and converting.
 */
#include "content/sound/mastering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace synth {
namespace {

// The running sum of the energy that the ear picks up: next to none of a rumble, and more of the treble.
std::vector<double> heard_energy(const Sound& sound) {
    constexpr float kRumbleStep = kTau * 60 / kSampleRate, kTrebleStep = 0.22f, kTrebleBoost = 0.68f;
    // Entry n is the energy of the first n samples, so subtracting two entries gives any stretch
    // between them.
    std::vector<double> sums{0};
    sums.reserve(sound.samples.size() + 1);
    float rumble = 0, below_treble = 0;
    for (float sample : sound.samples) {
        rumble += (sample - rumble) * kRumbleStep;
        sample -= rumble;
        below_treble += (sample - below_treble) * kTrebleStep;
        sample += (sample - below_treble) * kTrebleBoost;
        sums.push_back(sums.back() + sample * sample);
    }
    return sums;
}

// The tiny addend keeps the logarithm finite: silence gives about -120.7.
float to_lufs(double mean_energy) { return static_cast<float>(10 * std::log10(2 * mean_energy + 1e-12) - 0.691); }

}  // namespace

float loudness(const Sound& sound) { return to_lufs(heard_energy(sound).back() / sound.samples.size()); }

float loudest_moment(const Sound& sound) {
    constexpr size_t kMoment = kSampleRate / 5;
    const std::vector<double> sums = heard_energy(sound);
    double most = 0;
    for (size_t end = 0; end < sums.size(); ++end) {
        // Near the start the window is cut short but still divided by the full fifth of a second,
        // so a steady 0.1 second sound measures 3 dB lower.
        most = std::max(most, sums[end] - sums[end - std::min(end, kMoment)]);
    }
    return to_lufs(most / kMoment);
}

void close_loop(Sound& sound, float loop_from) {
    const size_t start = std::lround(loop_from * kSampleRate);
    const size_t blend = std::min<size_t>(start, kSampleRate / 40);
    for (size_t i = 0; i < blend; ++i) {
        // The squares of the two weights add up to 1, which keeps the energy level. The last step
        // reaches a quarter turn, so the final sample is the one just before the loop's start.
        const float angle = kPi / 2 * static_cast<float>(i + 1) / blend;
        float& sample = sound.samples[sound.samples.size() - blend + i];
        sample = sample * std::cos(angle) + sound.samples[start - blend + i] * std::sin(angle);
    }
}

void wrap_tail(Sound& sound, float seconds) {
    const size_t length = std::lround(seconds * kSampleRate);
    // The remainder lets a long tail wrap more than once: with a length of 100, sample 250 lands
    // on 50.
    for (size_t i = length; i < sound.samples.size(); ++i) sound.samples[i % length] += sound.samples[i];
    sound.samples.resize(length);
}

Samples to_samples(const Sound& sound, float decibels) {
    constexpr float kKnee = 0.45f, kCeiling = 0.7f;
    const float gain = std::pow(10.f, decibels / 20);
    Samples samples;
    samples.reserve(sound.samples.size());
    for (float sample : sound.samples) {
        float size = std::abs(sample) * gain;
        // Meets the straight part with the same slope and never passes the ceiling: 0.7 becomes
        // about 0.64.
        if (size > kKnee) size = kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee));
        samples.push_back(static_cast<int16_t>(std::copysign(size, sample) * INT16_MAX));
    }
    return samples;
}

}  // namespace synth
