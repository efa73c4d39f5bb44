// Every sound effect. A clip is only a recipe until speakers ask for it.
#pragma once

#include "engine/audio/audio_clip.h"

namespace effects {

// Buttons and rewards
extern const AudioClipPtr button_tap, settings_click, well_done_tap, final_done, step_done, good_job, tool_begin,
    tool_end, side_bar, side_bar_pick, camera_shutter, face_change;

// Things done by hand, heard once
extern const AudioClipPtr egg_crack, egg_drop, oven_door, oven_ding, bag_fold, stem_pop, apple_dip, into_bowl,
    sprinkles, cream_squirt, sauce_squeeze;

// Things done by hand, which loop while they last
extern const AudioClipPtr liquid_pour, batter_pour, sugar_pour, candy_pour, sieve, whisk, piping, spray;

// Soft answers to touches that start nothing louder: well under the pours and the machines
extern const AudioClipPtr knob_click, pick_up, turn_tick;

// Heat and machines, which loop
extern const AudioClipPtr stove, baking, frying, melting, dough_mixer, hand_mixer, blender, donut_machine;

}  // namespace effects
