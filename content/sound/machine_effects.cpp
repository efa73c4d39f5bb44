// Heat and machines. Every hum and beat fits a whole number of times into the loop's period.
#include "content/sound/effect_clip.h"
#include "content/sound/effects.h"
#include "content/sound/instruments.h"

using namespace synth;

namespace {

// Shared by the motors' glide, the first slap of the dough and the blender's rising noise, so that
// these stay together when it changes.
constexpr float kSpinUp = 0.45f;

// Glides up from a third of the pitch in equal ratios: for 98 it starts near 33, passes 57 halfway
// and holds 98 from 0.45 on. Only the start is faded, as a fade at the end would leave a dip where
// the loop jumps back.
Sound motor(float seconds, float pitch, std::initializer_list<float> harmonics) {
    return tone(seconds, slide(pitch / 3, pitch, kSpinUp), harmonics).fade(0.15f, 0);
}

// The lighter clicks, the gas catches, the flame flutters.
void stove(Sound& sound) {
    for (float at : {0.02f, 0.13f, 0.24f}) sound.add(tick(2400, 0.004f, 40), at, 2).add(knock(1300), at, 0.2f);
    sound.add(noise(0.6f, 41).low_pass(slide(900, 300, 0.5f)).shape(strike(0.06f, 0.13f)), 0.3f, 3);
    // The flame is made as long as the whole sound but mixed in at 0.3, so its last 0.3 seconds
    // are dropped and it still burns right up to the end. Its two layers have different seeds,
    // which keeps them from being the same noise twice.
    Sound flame = noise(sound.seconds(), 42).band_pass(380, 0.8f).shape(wobble(1, 0.2f, 9));
    // The low pass follows the add, so it softens both layers.
    flame.add(noise(sound.seconds(), 43).band_pass(2600, 1), 0, 0.14f).low_pass(5000);
    sound.add(flame.fade(0.25f, 0), 0.3f);
}

// The timer ticks over the hum of the fan.
void baking(Sound& sound) {
    const float seconds = sound.seconds();
    sound.add(motor(seconds, 131, {1, 0.6f, 0.25f}), 0, 0.05f).add(noise(seconds, 44).band_pass(500, 0.8f), 0, 0.2f);
    // High and low knocks alternate every 0.25 seconds: 0.05, 0.3, 0.55, 0.8. The pair repeats
    // every 0.5, so the loop's period has to be a multiple of that.
    for (float at = 0.05f; at < seconds; at += 0.5f) sound.add(knock(1180), at, 0.5f).add(knock(880), at + 0.25f, 0.5f);
}

void frying(Sound& sound) {
    const float seconds = sound.seconds();
    sound.add(noise(seconds, 45).band_pass(4300, 0.8f).low_pass(8000), 0, 0.16f);
    sound.add(scatter(seconds, 130, 46, [](Dice& dice) { return tick(dice(2000, 6500), 0.0012f, dice(1, 9000)); }));
    sound.add(scatter(seconds, 12, 47, [](Dice& dice) { return bubble(dice(900, 2400), 0.003f); }), 0, 0.4f);
    sound.fade(0.15f, 0);
}

void melting(Sound& sound) {
    const float seconds = sound.seconds();
    sound.add(scatter(seconds, 13, 48, [](Dice& dice) { return bubble(dice(230, 620), dice(0.014f, 0.032f)); }));
    sound.add(noise(seconds, 49).band_pass(2800, 1).low_pass(5000), 0, 0.06f).room(0.4f);
}

// Slow and heavy, with the dough slapping the bowl.
void dough_mixer(Sound& sound) {
    const float seconds = sound.seconds();
    // The second harmonic is the strongest, so 196 Hz stands out above the 98 Hz fundamental.
    sound.add(motor(seconds, 98, {0.6f, 1, 0.7f, 0.5f, 0.3f, 0.2f}).shape(wobble(0.8f, 0.2f, 3)), 0, 0.2f);
    // The filter swings at the motor's rate of 3 and both start from their lowest point, so the
    // noise brightens as the hum swells.
    sound.add(noise(seconds, 50).band_pass(wobble(800, 250, 3), 2).low_pass(2500), 0, 0.5f);
    for (float at = kSpinUp; at < seconds; at += 1.f / 3) sound.add(thud(120), at, 0.35f);
}

void hand_mixer(Sound& sound) {
    const float seconds = sound.seconds();
    sound.add(motor(seconds, 196, {1, 0.7f, 0.5f, 0.2f, 0.15f}).shape(wobble(0.8f, 0.2f, 14)), 0, 0.2f);
    // Depth equals centre here, so the noise falls to silence 14 times a second instead of only
    // dipping.
    sound.add(noise(seconds, 51).band_pass(1600, 2).low_pass(4000).shape(wobble(0.5f, 0.5f, 14)), 0, 0.7f);
}

void blender(Sound& sound) {
    const float seconds = sound.seconds();
    // 49 is a sixth of 294, so at full speed each beat spans six turns of the hum.
    sound.add(motor(seconds, 294, {1, 0.5f, 0.45f, 0.2f, 0.15f, 0.08f}).shape(wobble(0.85f, 0.15f, 49)), 0, 0.2f);
    sound.add(noise(seconds, 52).band_pass(wobble(1300, 400, 1.5f), 1.2f).low_pass(4000).fade(kSpinUp, 0), 0, 0.6f);
    sound.add(scatter(seconds, 18, 53, [](Dice& dice) { return bubble(dice(400, 900), 0.012f); }), 0, 0.25f);
}

// A toy steam engine: chug, chug, puff.
void donut_machine(Sound& sound) {
    const float seconds = sound.seconds();
    sound.add(motor(seconds, 147, {1, 0.4f, 0.3f}), 0, 0.07f);
    // One cycle a second: a thud at 0.1, a lighter one with a clink at 0.35, then a puff from 0.55
    // to 0.95, which leaves a short gap before the next thud at 1.1.
    for (float at = 0.1f; at < seconds; at += 1) {
        sound.add(thud(135), at, 0.6f).add(thud(175), at + 0.25f, 0.5f).add(clink(1047), at + 0.25f, 0.1f);
        sound.add(whoosh(0.4f, 3200, 1500), at + 0.45f, 0.9f);
    }
}

}  // namespace

const AudioClipPtr effects::stove = looped("stove", 1, 3, ::stove, -4);
const AudioClipPtr effects::baking = looped("baking", 0.75f, 2, ::baking, -2);
const AudioClipPtr effects::frying = looped("frying", 0.25f, 4, ::frying, -2);
const AudioClipPtr effects::melting = looped("melting", 0.25f, 4, ::melting, -1);
const AudioClipPtr effects::dough_mixer = looped("dough-mixer", 0.75f, 2, ::dough_mixer);
const AudioClipPtr effects::hand_mixer = looped("hand-mixer", 0.5f, 2, ::hand_mixer, -1);
const AudioClipPtr effects::blender = looped("blender", 0.5f, 2, ::blender, -1);
const AudioClipPtr effects::donut_machine = looped("donut-machine", 1, 2, ::donut_machine, -1);
