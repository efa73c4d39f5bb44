// The small sounds of a hand at work: a knob clicking into place, a thing lifted, a turntable's ratchet. They only
// say that the touch was felt, so they stay far below what it goes on to start.
#include "content/sound/effect_clip.h"
#include "content/sound/effects.h"
#include "content/sound/instruments.h"

using namespace synth;

namespace {

// A detent, and the knob settling against it.
void knob_click(Sound& sound) {
    sound.add(tick(3200, 0.003f, 31), 0, 1.5f).add(knock(820), 0.003f, 0.5f).add(tick(2300, 0.002f, 32), 0.035f, 0.6f);
}

// Something taken off the counter: a brush of air and the lightest knock.
void pick_up(Sound& sound) { sound.add(whoosh(0.16f, 450, 1500), 0, 1.4f).add(knock(560), 0, 0.3f).room(0.2f); }

void turn_tick(Sound& sound) { sound.add(tick(2600, 0.002f, 33)).add(tick(2900, 0.002f, 34), 0.045f, 0.7f); }

}  // namespace

const AudioClipPtr effects::knob_click = one_shot("knob-click", 0.15f, ::knob_click, -11);
const AudioClipPtr effects::pick_up = one_shot("pick-up", 0.2f, ::pick_up, -11);
const AudioClipPtr effects::turn_tick = one_shot("turn-tick", 0.1f, ::turn_tick, -13);
