// Things done by hand that are heard once.
#include "content/sound/effect_clip.h"
#include "content/sound/effects.h"
#include "content/sound/instruments.h"

using namespace synth;

namespace {

// The band slides down from 2200 to 700 while the noise dies away, with a decay of a fifth of the
// length.
Sound splash(float seconds, uint32_t seed) {
    return noise(seconds, seed).band_pass(slide(2200, 700, seconds), 1.5f).shape(strike(0.008f, seconds / 5));
}

// Two taps on the rim, then the shell gives way.
void egg_crack(Sound& sound) {
    const auto splinter = [](Dice& dice) { return tick(dice(1800, 4500), 0.003f, dice(1, 1000)); };
    // Each tap is a knock, and the second, at .15, has a tick with it. The splinters follow at .17
    // and last .25, which ends them inside the clip's half second.
    sound.add(knock(1050), 0, 0.55f).add(knock(980), 0.15f, 0.7f).add(tick(2400, 0.012f, 3), 0.15f, 2.5f);
    sound.add(scatter(0.25f, 110, 4, splinter).fade(0, 0.2f), 0.17f, 4);
}

void egg_drop(Sound& sound) {
    sound.add(bubble(210, 0.05f)).add(splash(0.25f, 5), 0, 0.9f).add(bubble(480, 0.022f), 0.13f, 0.45f).room(0.3f);
}

void oven_door(Sound& sound) {
    // The creak lasts .32 and starts at .03, so it is over just before the door shuts at .36. The
    // wobble breaks it into a rattle.
    const Sound hinge = tone(0.32f, slide(310, 430, 0.32f), {0.3f, 0.6f, 1, 0.5f, 0.3f}).shape(wobble(0.6f, 0.4f, 34));
    sound.add(tick(1500, 0.008f, 6), 0, 1.6f).add(Sound(hinge).shape(swell(0.32f)), 0.03f, 0.16f);
    sound.add(thud(105), 0.36f).add(clink(520), 0.36f, 0.25f).room(0.4f);
}

void oven_ding(Sound& sound) {
    // The second partial is .3 percent sharp, which against 1568 makes a slow shimmer of nearly
    // five beats a second.
    sound.add(ring(1568, {{1, 1, 0.45f}, {1.003f, 0.5f, 0.45f}, {2.42f, 0.25f, 0.2f}, {3.9f, 0.08f, 0.1f}})).room(0.4f);
}

void bag_fold(Sound& sound) {
    const auto crinkle = [](Dice& dice) { return tick(dice(1200, 4200), dice(0.002f, 0.009f), dice(1, 1000)); };
    sound.add(scatter(0.7f, 170, 7, crinkle).shape(wobble(0.55f, 0.45f, 2.9f)));
}

// The stem stretches and comes out like a cork.
void stem_pop(Sound& sound) {
    // The stretch swells for .2 seconds and the pop starts right where it stops. Moving one means
    // moving the other.
    sound.add(tone(0.2f, slide(300, 620, 0.2f), {1, 0.4f, 0.2f}).shape(swell(0.2f)), 0, 0.2f);
    sound.add(tone(0.15f, slide(900, 340, 0.04f)).shape(strike(0.002f, 0.028f)), 0.2f).room(0.35f);
}

void apple_dip(Sound& sound) {
    sound.add(tone(0.3f, slide(420, 150, 0.25f), {1, 0.3f}).shape(strike(0.03f, 0.09f)).fade(0, 0.08f));
    sound.add(splash(0.4f, 8).low_pass(1400), 0.02f);
    // Three bubbles, each higher, shorter and quieter than the one before. The last starts at .53
    // and runs .15, so it fits the clip's .75.
    sound.add(bubble(190, 0.045f), 0.24f, 0.7f)
        .add(bubble(260, 0.04f), 0.4f, 0.55f)
        .add(bubble(340, 0.03f), 0.53f, 0.4f);
}

void into_bowl(Sound& sound) {
    // Three bumps like something coming to rest: the gaps shrink from .14 to .1, the pitch climbs
    // and the level falls from 1 to .6 to .35.
    sound.add(thud(150)).add(clink(740), 0, 0.3f).add(thud(190), 0.14f, 0.6f).add(clink(790), 0.14f, 0.2f);
    sound.add(thud(230), 0.24f, 0.35f).room(0.3f);
}

void sprinkles(Sound& sound) {
    const auto patter = [](Dice& dice) { return ring(dice(2200, 5200), {{1, 1, dice(0.004f, 0.016f)}}, 0.001f); };
    sound.add(scatter(1.2f, 85, 9, patter).fade(0.06f, 0.8f)).room(0.4f);
}

void cream_squirt(Sound& sound) {
    sound.add(noise(0.9f, 10).band_pass(slide(700, 1900, 0.9f), 3).low_pass(3500).shape(wobble(0.7f, 0.3f, 23)));
    // The order matters: the fade starts at .55 and would swallow the bubble at .74 if that were
    // added first.
    sound.fade(0.08f, 0.35f).add(bubble(380, 0.02f), 0.74f, 0.12f);
}

void sauce_squeeze(Sound& sound) {
    Sound splutter = tone(0.42f, slide(170, 115, 0.42f), {0.5f, 0.8f, 1, 0.7f, 0.5f, 0.3f});
    // The noise goes in before the band pass, so that it and the buzz are filtered and chopped as
    // one sound.
    splutter.add(noise(0.42f, 11), 0, 3).band_pass(slide(1100, 500, 0.42f), 2).shape(wobble(0.55f, 0.45f, 29));
    sound.add(splutter.fade(0.03f, 0.15f)).add(bubble(290, 0.03f), 0.4f, 0.8f);
}

}  // namespace

// The leading :: is needed in these definitions. After effects:: a plain name is looked up in that
// namespace first and would find the clip instead of the recipe.
const AudioClipPtr effects::egg_crack = one_shot("egg-crack", 0.5f, ::egg_crack, -3);
const AudioClipPtr effects::egg_drop = one_shot("egg-drop", 0.5f, ::egg_drop, -1);
const AudioClipPtr effects::oven_door = one_shot("oven-door", 0.85f, ::oven_door, -2);
const AudioClipPtr effects::oven_ding = one_shot("oven-ding", 2, ::oven_ding);
const AudioClipPtr effects::bag_fold = one_shot("bag-fold", 0.7f, ::bag_fold, -3);
const AudioClipPtr effects::stem_pop = one_shot("stem-pop", 0.55f, ::stem_pop, -3);
const AudioClipPtr effects::apple_dip = one_shot("apple-dip", 0.75f, ::apple_dip, -1);
const AudioClipPtr effects::into_bowl = one_shot("into-bowl", 0.6f, ::into_bowl, -2);
const AudioClipPtr effects::sprinkles = one_shot("sprinkles", 1.3f, ::sprinkles, -2);
const AudioClipPtr effects::cream_squirt = one_shot("cream-squirt", 0.9f, ::cream_squirt, -2);
const AudioClipPtr effects::sauce_squeeze = one_shot("sauce-squeeze", 0.6f, ::sauce_squeeze, -1);
