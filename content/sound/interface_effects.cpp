// Buttons and rewards. Every tune is in C major or a neighbouring key, so these keep to the notes they all share.
#include "content/sound/effect_clip.h"
#include "content/sound/effects.h"
#include "content/sound/instruments.h"

using namespace synth;

namespace {

// These are the key numbers that key_pitch turns into hertz, twelve to an octave: A4 = 69 gives
// 440 and C5 = 72 about 523.
enum Key { C4 = 60, G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, C6 = 84, D6 = 86, E6 = 88, G6 = 91 };

void add_run(Sound& sound, Instrument instrument, std::initializer_list<int> keys, float at, float gap,
             float gain = 1) {
    for (int key : keys) {
        sound.add(instrument(key, gap), at, gain);
        at += gap;
    }
}

// Instruments take a key but knock takes hertz, so G5 goes through key_pitch and comes out near
// 784.
void button_tap(Sound& sound) { sound.add(bubble(430, 0.03f)).add(knock(key_pitch(G5)), 0, 0.35f); }

void settings_click(Sound& sound) { sound.add(knock(900)).add(knock(1250), 0.07f, 0.8f); }

void well_done_tap(Sound& sound) {
    add_run(sound, steel_drum, {G4, C5, E5}, 0, 0.07f);
    sound.room(0.4f);
}

void final_done(Sound& sound) {
    add_run(sound, marimba, {C5, D5, E5, G5, A5}, 0, 0.055f);
    add_run(sound, music_box, {C6, E6}, 0.3f, 0.01f);
    sound.room(0.6f);
}

void step_done(Sound& sound) {
    add_run(sound, music_box, {G5, C6, E6, G6}, 0, 0.085f);
    sound.room(0.7f);
}

// A fanfare, and a room full of small hands clapping.
void good_job(Sound& sound) {
    add_run(sound, accordion, {G4, C5, E5}, 0, 0.14f, 1.5f);
    // Keeps the run's beat of 0.14: its notes start at 0, 0.14 and 0.28, so G5 falls at 0.42, E5
    // two beats later at 0.7, and the chord at 0.84. Move one of these times and the rest must
    // follow.
    sound.add(accordion(G5, 0.26f), 0.42f, 1.5f).add(accordion(E5, 0.14f), 0.7f, 1.5f);
    for (int key : {C4, C5, E5, G5}) sound.add(accordion(key, 0.9f).fade(0, 0.5f), 0.84f, 0.8f);
    add_run(sound, music_box, {C5, E5, G5, C6, E6, G6}, 0.84f, 0.07f, 0.45f);
    // The seed is drawn as well, so that the claps do not all share one burst of noise.
    const auto clap = [](Dice& dice) { return tick(dice(900, 2200), 0.008f, dice(1, 1000)); };
    // The room comes last because it works on everything mixed so far, the fanfare included.
    sound.add(scatter(2.3f, 55, 1, clap).fade(0.4f, 1.3f), 0.8f, 2.2f).room(0.6f);
}

void tool_begin(Sound& sound) {
    sound.add(whoosh(0.35f, 500, 2200), 0, 3).add(tone(0.3f, slide(330, 784, 0.3f)).shape(swell(0.3f)), 0.04f, 0.25f);
}

void tool_end(Sound& sound) { sound.add(whoosh(0.18f, 1800, 600), 0, 1.5f).add(knock(390), 0.13f).room(0.3f); }

void side_bar(Sound& sound) {
    add_run(sound, ukulele, {C5, D5, E5, G5, A5, C6, D6}, 0.02f, 0.04f, 0.5f);
    sound.add(whoosh(0.4f, 900, 3000)).room(0.5f);
}

void side_bar_pick(Sound& sound) { sound.add(bubble(620, 0.02f)).add(marimba(D6), 0.05f, 0.55f).room(0.3f); }

void camera_shutter(Sound& sound) {
    sound.add(tick(2600, 0.008f, 1), 0, 3).add(knock(1400), 0, 0.3f).add(whoosh(0.1f, 3000, 2000), 0.02f, 0.8f);
    sound.add(tick(1700, 0.014f, 2), 0.12f, 3).add(knock(800), 0.12f, 0.4f);
}

// A spring let go.
void face_change(Sound& sound) {
    // The curves are multiplied, so the shiver stays in proportion as the pitch climbs: it begins
    // at 260 * 0.87, about 226, and swings 13 percent either side of the glide.
    const Curve rise = slide(260, 520, 0.3f), shiver = wobble(1, 0.13f, 17);
    sound.add(tone(0.6f, [&](float time) { return rise(time) * shiver(time); }, {1, 0.3f, 0.1f}));
    sound.shape(strike(0.01f, 0.14f));
}

}  // namespace

// The leading :: is needed to reach the recipe above: in this initialiser the bare name would mean
// the clip that is being defined.
const AudioClipPtr effects::button_tap = one_shot("button-tap", 0.2f, ::button_tap, -3);
const AudioClipPtr effects::settings_click = one_shot("settings-click", 0.25f, ::settings_click, -4);
const AudioClipPtr effects::well_done_tap = one_shot("well-done-tap", 1.2f, ::well_done_tap);
const AudioClipPtr effects::final_done = one_shot("final-done", 1.9f, ::final_done);
const AudioClipPtr effects::step_done = one_shot("step-done", 1.8f, ::step_done);
const AudioClipPtr effects::good_job = one_shot("good-job", 3.2f, ::good_job, 1);
const AudioClipPtr effects::tool_begin = one_shot("tool-begin", 0.4f, ::tool_begin, -3);
const AudioClipPtr effects::tool_end = one_shot("tool-end", 0.45f, ::tool_end, -4);
const AudioClipPtr effects::side_bar = one_shot("side-bar", 0.75f, ::side_bar, -2);
const AudioClipPtr effects::side_bar_pick = one_shot("side-bar-pick", 0.9f, ::side_bar_pick, -2);
const AudioClipPtr effects::camera_shutter = one_shot("camera-shutter", 0.3f, ::camera_shutter, -5);
const AudioClipPtr effects::face_change = one_shot("face-change", 0.6f, ::face_change, -1);
