/*
 * Makes the notes and small noises that tunes and effects are mixed from, with ring for struck
 * things, tone for held ones and noise for breath and clatter. Nothing is shared between calls:
 * each returns a new Sound, and the noise takes its seed from the caller, the key or a constant.
 */
#include "content/sound/instruments.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// Stops a string when its note is over.
Sound damped(const Sound& string, float seconds) {
    constexpr float kRelease = 0.09f;
    // The fade covers just the added tail, so a note of .5 seconds keeps its level to the end and
    // is silent at .59.
    return Sound(seconds + kRelease).add(string).fade(0, kRelease);
}

Curve vibrato(int key, float depth) { return wobble(key_pitch(key), key_pitch(key) * depth, 5.2f); }

}  // namespace

// The length is ignored here and in the next two: they ring out by their own decays, and take it
// so that all instruments are called alike.
Sound marimba(int key, float) {
    return ring(key_pitch(key), {{1, 1, 0.22f}, {2, 0.08f, 0.12f}, {3.98f, 0.28f, 0.05f}, {9.2f, 0.04f, 0.015f}});
}

Sound music_box(int key, float) {
    return ring(key_pitch(key), {{1, 0.8f, 0.4f}, {2, 0.2f, 0.25f}, {3, 0.07f, 0.12f}, {5.4f, 0.06f, 0.04f}});
}

Sound steel_drum(int key, float) {
    return ring(key_pitch(key), {{1, 0.8f, 0.26f}, {2.004f, 0.45f, 0.2f}, {3.01f, 0.2f, 0.11f}, {4.02f, 0.08f, 0.07f}},
                0.009f);
}

Sound ukulele(int key, float seconds) {
    return damped(ring(key_pitch(key),
                       {{1, 0.8f, 0.3f}, {2, 0.45f, 0.2f}, {3, 0.25f, 0.12f}, {4, 0.1f, 0.08f}, {6, 0.05f, 0.04f}}),
                  seconds);
}

Sound electric_piano(int key, float seconds) {
    return damped(
        ring(key_pitch(key), {{1, 0.7f, 0.55f}, {2, 0.25f, 0.3f}, {3, 0.1f, 0.18f}, {7, 0.04f, 0.04f}}, 0.005f),
        seconds);
}

Sound flute(int key, float seconds) {
    // Seeded by the key, so the same note has the same breath each time.
    const Sound breath = noise(seconds, key).band_pass(2 * key_pitch(key), 6);
    return tone(seconds, vibrato(key, 0.003f), {0.42f, 0.1f, 0.04f}).add(breath, 0, 0.08f).fade(0.035f, 0.08f);
}

Sound accordion(int key, float seconds) {
    // Slightly sharp on purpose: beside a reed at 440 this one is at 441.76, and the two beat
    // gently.
    const Sound second_reed = tone(seconds, key_pitch(key) * 1.004f, {0.14f, 0.08f, 0.04f});
    return tone(seconds, key_pitch(key), {0.32f, 0.14f, 0.13f, 0.05f, 0.04f}).add(second_reed).fade(0.03f, 0.07f);
}

// Rich in overtones, or a phone's speaker would lose it.
Sound bass(int key, float seconds) {
    return damped(
        ring(key_pitch(key), {{1, 0.8f, 0.4f}, {2, 0.5f, 0.25f}, {3, 0.22f, 0.15f}, {4, 0.1f, 0.08f}}, 0.008f),
        seconds);
}

Sound bubble(float pitch, float decay) {
    // The length follows the decay: .05 gives a quarter of a second, in which the pitch climbs to
    // 2.1 times its start.
    const float seconds = 5 * decay;
    return tone(seconds, slide(pitch, pitch * 2.1f, seconds)).shape(strike(0.003f, decay)).fade(0, decay);
}

Sound knock(float pitch) { return ring(pitch, {{1, 1, 0.028f}, {2.3f, 0.45f, 0.014f}, {4.1f, 0.2f, 0.007f}}, 0.002f); }

Sound clink(float pitch) { return ring(pitch, {{1, 1, 0.07f}, {1.59f, 0.5f, 0.05f}, {2.65f, 0.25f, 0.03f}}, 0.002f); }

Sound tick(float pitch, float decay, uint32_t seed) {
    return noise(6 * decay, seed).shape(strike(0.001f, decay)).band_pass(pitch, 2).low_pass(8000).fade(0, decay);
}

Sound thud(float pitch) {
    // Drops to its pitch within .06 seconds, so thud(150) starts at 270.
    return tone(0.3f, slide(pitch * 1.8f, pitch, 0.06f), {1, 0.35f, 0.12f}).shape(strike(0.005f, 0.05f)).fade(0, 0.05f);
}

Sound whoosh(float seconds, float from, float to) {
    return noise(seconds, 7).band_pass(slide(from, to, seconds), 2.5f).low_pass(5000).shape(swell(seconds));
}

}  // namespace synth
