/*
 * Renders a written tune into a looping clip. The melody's words and the groove's characters are
 * both counted in half beats, so one step number serves as the clock for every part. The clip gets
 * a function that sets up a Band, which mixes the whole melody first and then bass, chords and
 * drums step by step into a single buffer. That buffer runs on past the tune's end; echoes are
 * added, the overhang is folded back onto the beginning, and only then is the loudness measured
 * and corrected.
 */
#include "content/sound/score.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "content/sound/mastering.h"

namespace synth {
namespace {

constexpr float kTuneLoudness = -24;  // LUFS
// Extra seconds at the end for the last notes and echoes, which wrap_tail then mixes into the
// start.
constexpr float kRingOut = 2.5f;
constexpr float kLeadGain = 1, kChordGain = 0.2f, kBassGain = 0.55f;
// chord_key puts the bass within keys 41 to 52 and the chords within 57 to 68, with '8' an octave
// above that, so the two stay apart.
constexpr int kLowestBassKey = 41, kLowestChordKey = 57;

// The pieces are views into the text, which must outlive them. After the last word `end` is npos:
// substr stops at the end of the text and the next search ends the loop.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    for (size_t start = text.find_first_not_of(" |"); start != text.npos;) {
        const size_t end = text.find_first_of(" |", start);
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(" |", end);
    }
    return found;
}

// Semitones above C of a note's or a chord's name.
int semitone(std::string_view name) {
    // A letter's place in the string is its semitone, the blanks standing for the black keys: C is
    // 0, E 4, F 5, B 11. So "F#" gives 6 and "Bb" 10.
    const int natural = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
    return natural + (name.find('#') == 1) - (name.find('b') == 1);
}

// "A4" gives 9 + 12 * 5 = 69.
int note_key(std::string_view note) { return semitone(note) + 12 * (note.back() - '0' + 1); }

// The lowest key from `lowest` up that is the given degree of a chord; '8' is the root an octave higher.
int chord_key(std::string_view chord, char degree, int lowest) {
    const int third = chord.back() == 'm' ? 3 : 4;
    const int note = semitone(chord) + (degree == '3' ? third : degree == '5' ? 7 : 0);
    // The 120 keeps the left side of % positive, as a negative one would give a key below
    // `lowest`. The third of "Am" from 57 up: 9 + 3 = 12, (12 + 120 - 57) % 12 = 3, so key 60.
    return lowest + (note + 120 - lowest) % 12 + (degree == '8' ? 12 : 0);
}

// How many half beats the note at `index` lasts.
template <class Line, class Mark>
int held(const Line& line, size_t index, Mark hold) {
    // Counts the note itself and the holds right after it, so "1--." gives 3. Holds in a groove
    // end with the bar, since its line is one bar long.
    int length = 1;
    while (index + length < line.size() && line[index + length] == hold) ++length;
    return length;
}

float half_beat(const Score& score) { return 30 / score.beats_per_minute; }
float length(const Score& score) { return words(score.chords).size() * score.groove.bass.size() * half_beat(score); }

class Band {
public:
    explicit Band(const Score& score) : score_(score), sound_(length(score) + kRingOut) {}

    Sound perform() {
        play_melody();
        const std::vector<std::string_view> chords = words(score_.chords);
        // The bass line sets the bar's length, and the chord and drum lines are read at the same
        // places, so they must be at least as long.
        const size_t bar_length = score_.groove.bass.size();
        for (size_t step = 0; step < chords.size() * bar_length; ++step) {
            play_bass(chords[step / bar_length], step, step % bar_length);
            play_chord(chords[step / bar_length], step, step % bar_length);
            play_drum(score_.groove.drums[step % bar_length], step);
        }
        // The room has to come first, so that its echoes also reach into the overhang and are
        // wrapped.
        wrap_tail(sound_.room(0.55f), length(score_));
        // Moves the buffer out, so a Band performs only once.
        return std::move(sound_);
    }

private:
    // Only odd steps are delayed: with a swing of 0.3 and half beats of 0.25 seconds, step 3 moves
    // from 0.75 to 0.825.
    float time_of(size_t step) const { return (step + step % 2 * score_.groove.swing) * half_beat(score_); }

    void play(Instrument instrument, int key, size_t step, int steps, float gain, float delay = 0) {
        // Each distinct note is rendered once and mixed in again wherever it returns; accent,
        // touch and delay are applied on mixing and so stay out of the key.
        const auto note = std::tuple(instrument, key, steps);
        if (!notes_.contains(note)) notes_.emplace(note, instrument(key, steps * half_beat(score_)));
        const float accent = step % 2 == 0 ? 1 : 0.8f;
        sound_.add(notes_.at(note), time_of(step) + delay, gain * accent * touch_(0.88f, 1));
    }

    void play_melody() {
        const std::vector<std::string_view> melody = words(score_.melody);
        for (size_t step = 0; step < melody.size(); ++step) {
            if (melody[step] == "-" || melody[step] == ".") continue;
            const Instrument lead = step < melody.size() / 2 ? score_.verse_lead : score_.chorus_lead;
            play(lead, note_key(melody[step]), step, held(melody, step, "-"), kLeadGain);
        }
    }

    void play_bass(std::string_view chord, size_t step, size_t place) {
        const std::string_view line = score_.groove.bass;
        if (line[place] == '-' || line[place] == '.') return;
        play(bass, chord_key(chord, line[place], kLowestBassKey), step, held(line, place, '-'), kBassGain);
    }

    void play_chord(std::string_view chord, size_t step, size_t place) {
        constexpr float kStrumGap = 0.011f, kSingleNoteGain = 1.7f * kChordGain;
        const std::string_view line = score_.groove.chords;
        if (line[place] == '-' || line[place] == '.') return;
        const int steps = held(line, place, '-');
        if (line[place] != 'x') {
            play(score_.accompaniment, chord_key(chord, line[place], kLowestChordKey), step, steps, kSingleNoteGain);
            return;
        }
        float delay = 0;
        // The three notes start 11 milliseconds apart, like a thumb drawn across strings.
        for (char degree : {'1', '3', '5'}) {
            play(score_.accompaniment, chord_key(chord, degree, kLowestChordKey), step, steps, kChordGain, delay);
            delay += kStrumGap;
        }
    }

    void play_drum(char drum, size_t step) {
        if (drum == 'b') sound_.add(bass_drum_, time_of(step), 0.3f);
        if (drum == 'w') sound_.add(wood_block_, time_of(step), 0.12f);
        if (drum == 's') sound_.add(shaker_, time_of(step), touch_(0.12f, 0.2f));
    }

    // Only a reference, so the score must outlive the Band.
    const Score& score_;
    Sound sound_;
    std::map<std::tuple<Instrument, int, int>, Sound> notes_;  // a tune has few different ones
    // The fixed seed makes every rendering alike, but all parts draw from it in turn, so an added
    // or removed note changes the strength of those after it.
    Dice touch_{1};
    const Sound bass_drum_ = thud(62);
    const Sound wood_block_ = knock(830);
    const Sound shaker_ = noise(0.12f, 1).band_pass(6000, 2).shape(strike(0.012f, 0.018f));
};

}  // namespace

AudioClipPtr tune(const Score& score) {
    // The score is copied because the function can run after tune has returned. The copy's name
    // and string views still point at the caller's text, which must live as long as the clip.
    const auto render = [score] {
        const Sound sound = Band(score).perform();
        return to_samples(sound, kTuneLoudness - loudness(sound));
    };
    return std::make_shared<AudioClip>(AudioClip{score.name, length(score), render});
}

}  // namespace synth
