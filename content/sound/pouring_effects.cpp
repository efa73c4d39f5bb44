// Pouring, shaking and stirring. Whatever swings in these does so a whole number of times in the loop's period.
#include "content/sound/effect_clip.h"
#include "content/sound/effects.h"
#include "content/sound/instruments.h"

using namespace synth;

namespace {

void liquid_pour(Sound& sound) {
    const float seconds = sound.seconds();
    // Many small, high bubbles make the trickle, and the next line's seven deeper ones a second
    // make the glugs. Separate seeds keep the two layers from falling at the same moments.
    sound.add(scatter(seconds, 75, 20, [](Dice& dice) { return bubble(dice(550, 1700), dice(0.005f, 0.014f)); }));
    sound.add(scatter(seconds, 7, 21, [](Dice& dice) { return bubble(dice(260, 420), 0.028f); }), 0, 0.8f);
    // Every add returns the whole sound, so the room here gives echoes to the bubbles as well as
    // the noise.
    sound.add(noise(seconds, 22).band_pass(wobble(1500, 300, 2), 1.2f).low_pass(4500), 0, 0.4f).room(0.4f);
}

void batter_pour(Sound& sound) {
    const float seconds = sound.seconds();
    sound.add(scatter(seconds, 6, 23, [](Dice& dice) { return bubble(dice(150, 290), dice(0.035f, 0.06f)); }));
    // The filter's centre sweeps from 340 to 780 and back three times a second; the high sharpness
    // makes that sweep heard as a thick gurgle.
    sound.add(noise(seconds, 24).band_pass(wobble(560, 220, 3), 3).low_pass(1600), 0, 1.3f);
}

void sugar_pour(Sound& sound) {
    const float seconds = sound.seconds();
    sound.add(scatter(seconds, 420, 25, [](Dice& dice) { return tick(dice(2500, 6000), 0.001f, dice(1, 9000)); }));
    // The first filter and the wobble touch only this noise, but the closing low pass takes in the
    // grains too. At 1.5 swings a second, a period of 2 seconds holds exactly 3.
    sound.add(noise(seconds, 26).band_pass(3200, 0.9f).shape(wobble(1, 0.2f, 1.5f)), 0, 0.07f).low_pass(7000);
}

void candy_pour(Sound& sound) {
    const float seconds = sound.seconds();
    sound.add(scatter(seconds, 26, 27, [](Dice& dice) { return knock(dice(800, 1900)); }));
    sound.add(scatter(seconds, 5, 28, [](Dice& dice) { return clink(dice(1150, 1250)); }), 0, 0.35f);
}

// To and fro, the back stroke a little duller.
void sieve(Sound& sound) {
    // The centre swings 2.5 times a second and the loudness 5 times, so each swing holds two
    // strokes of 0.2 seconds: one sweeps up from 2100 to 3700, the next sweeps back down.
    sound.add(noise(sound.seconds(), 29).band_pass(wobble(2900, 800, 2.5f), 1.3f).low_pass(6000));
    // Shapes what is there so far; the knocks are added afterwards so that the envelope does not
    // quieten them.
    sound.shape(wobble(0.55f, 0.45f, 5));
    // One knock every 0.4 seconds, which is one for each pair of strokes.
    for (float at = 0.02f; at < sound.seconds(); at += 0.4f) sound.add(knock(620), at, 0.1f);
}

// The wires swish through the batter and touch the bowl once a turn.
void whisk(Sound& sound) {
    const float seconds = sound.seconds();
    // Filter and loudness both swing 4 times a second from their lowest point, so each turn is
    // brightest when loudest. The clinks below, 0.25 apart, keep to the same turn.
    sound.add(noise(seconds, 30).band_pass(wobble(1250, 650, 4), 2.2f).low_pass(4000).shape(wobble(0.6f, 0.4f, 4)));
    sound.add(scatter(seconds, 14, 31, [](Dice& dice) { return bubble(dice(350, 800), 0.01f); }), 0, 0.14f);
    Dice dice(32);
    for (float at = 0.06f; at < seconds; at += 0.25f) sound.add(clink(dice(1700, 1850)), at, dice(0.04f, 0.08f));
}

void piping(Sound& sound) {
    const float seconds = sound.seconds();
    // The slow swing moves the tone once a second, while the fast one shakes the loudness between
    // 0.3 and 1.
    sound.add(noise(seconds, 33).band_pass(wobble(950, 300, 1), 4).low_pass(2500).shape(wobble(0.65f, 0.35f, 19)));
    sound.add(scatter(seconds, 22, 34, [](Dice& dice) { return bubble(dice(500, 1100), 0.005f); }), 0, 0.12f);
}

void spray(Sound& sound) {
    // The slide is over after 0.08 seconds and then holds 4600, so the part that repeats stays
    // even.
    sound.add(noise(sound.seconds(), 35).band_pass(slide(2500, 4600, 0.08f), 1.6f).low_pass(7500));
    sound.add(knock(1500), 0.01f, 0.3f);
}

}  // namespace

const AudioClipPtr effects::liquid_pour = looped("liquid-pour", 0.2f, 3, ::liquid_pour);
const AudioClipPtr effects::batter_pour = looped("batter-pour", 0.2f, 3, ::batter_pour);
const AudioClipPtr effects::sugar_pour = looped("sugar-pour", 0.1f, 2, ::sugar_pour, -1);
const AudioClipPtr effects::candy_pour = looped("candy-pour", 0.2f, 3, ::candy_pour);
const AudioClipPtr effects::sieve = looped("sieve", 0.2f, 2, ::sieve, -1);
const AudioClipPtr effects::whisk = looped("whisk", 0.25f, 2, ::whisk);
const AudioClipPtr effects::piping = looped("piping", 0.1f, 2, ::piping, -1);
const AudioClipPtr effects::spray = looped("spray", 0.25f, 2, ::spray, -2);
