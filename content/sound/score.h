// A tune written down, and the band that plays it.
#pragma once

#include <string_view>

#include "content/sound/instruments.h"

namespace synth {

// What the accompaniment does in every bar, one character for each half beat; '.' is a rest, '-' holds a note on.
struct Groove {
    std::string_view bass;    // '1' the chord's root, '3' its third, '5' its fifth
    std::string_view chords;  // 'x' a strum, or '1', '3', '5' and '8' for one of its notes
    std::string_view drums;   // 'b' a soft bass drum, 'w' a wood block, 's' a shaker
    float swing = 0;          // how late the off-beats come, as a share of a half beat
};

struct Score {
    const char* name;
    float beats_per_minute;
    Groove groove;
    Instrument verse_lead, chorus_lead, accompaniment;
    // One chord a bar, as "C" or "Am".
    std::string_view chords;
    // One word for each half beat: a note as "C5", "F#5" or "Bb4", '-' or '.'; '|' between bars is for the eye.
    // The verse is the first half of the bars, the chorus the second.
    std::string_view melody;
};

// A clip that loops without a seam, quiet enough to lie well under the effects.
AudioClipPtr tune(const Score& score);

}  // namespace synth
