#include "content/sound/tunes.h"

#include "content/sound/score.h"

using namespace synth;

// It is heard the most, so it is the longest.
const AudioClipPtr tunes::bakery = tune({
    .name = "tune-bakery",
    .beats_per_minute = 108,
    .groove = {.bass = "1-..5-..", .chords = "..x-.xx-", .drums = "b.s.b.ss", .swing = 0.2f},
    .verse_lead = marimba,
    .chorus_lead = flute,
    .accompaniment = ukulele,
    .chords = "C Am F G  C Am G C  F C G C  F G Em Am  Dm G C Am  F G C C",
    .melody = "E5 - G5 E5 C5 - D5 E5 | A5 - - G5 E5 - . .  | F5 - A5 F5 C5 - D5 E5 | D5 - G4 - . . . .   |"
              "E5 - G5 E5 C5 - D5 E5 | A5 - C6 A5 E5 - . . | G5 - F5 E5 D5 - B4 D5 | C5 - - - . . . .    |"
              "A4 C5 F5 - A5 - F5 -  | G5 - E5 - C5 - . .  | B4 D5 G5 - F5 - D5 -  | E5 - C5 - . . . .   |"
              "A5 - - - C6 - A5 -    | G5 - - - D5 - . .   | E5 - G5 - B5 - G5 -   | A5 - - - E5 - . .   |"
              "F5 - - E5 D5 - F5 -   | G5 - - A5 B5 - G5 - | C6 - - - G5 - E5 -    | A5 - - - . . E5 G5  |"
              "A5 - F5 - C5 - F5 -   | G5 - - F5 E5 - D5 - | C5 - - - - - . .      | . . . . . . . .     |",
});

// A music-box waltz.
const AudioClipPtr tunes::menu = tune({
    .name = "tune-menu",
    .beats_per_minute = 88,
    .groove = {.bass = "1---..", .chords = "..x-x-", .drums = "......"},
    .verse_lead = music_box,
    .chorus_lead = music_box,
    .accompaniment = electric_piano,
    .chords = "C Em F C  Dm Am G G  F G Em Am  Dm G C C",
    .melody = "G5 - E5 - C6 -  | B5 - - A5 G5 - | A5 - F5 G5 A5 - | G5 - - - E5 -  |"
              "F5 - D5 - A5 -  | E5 - - D5 C5 - | D5 - G5 - B4 C5 | D5 - - - . .   |"
              "A5 - C6 - A5 F5 | B5 - D6 - B5 - | G5 - B5 - G5 E5 | C6 - - B5 A5 - |"
              "F5 - A5 - D6 -  | B5 - G5 - D5 - | C6 - - - G5 E5  | C5 - - - . .   |",
});

// A diner shuffle.
const AudioClipPtr tunes::burger = tune({
    .name = "tune-burger",
    .beats_per_minute = 116,
    .groove = {.bass = "1-3-5-3-", .chords = "x-.x..x.", .drums = "b.wsb.ws", .swing = 0.3f},
    .verse_lead = electric_piano,
    .chorus_lead = marimba,
    .accompaniment = ukulele,
    .chords = "G G C G  Em A D D  C C G Em  Am D G G",
    .melody = "D5 E5 G5 - G5 E5 G5 - | B5 - A5 G5 - - . .   | E5 G5 A5 - A5 G5 E5 - | D5 - B4 D5 - - . .  |"
              "E5 G5 B5 - B5 A5 G5 - | A5 - E5 C#5 - - E5 - | D5 - F#5 - A5 - F#5 E5 | D5 - - - . . . .   |"
              "G5 - G5 E5 G5 - A5 -  | C6 - A5 G5 - - . .   | B5 - B5 A5 G5 - D5 -  | E5 - G5 E5 - - . .  |"
              "C5 E5 A5 - G5 - E5 -  | F#5 - A5 - D5 E5 F#5 - | G5 - D5 B4 G4 - . . | . . . . . . B4 C5   |",
});

// A calypso.
const AudioClipPtr tunes::donut = tune({
    .name = "tune-donut",
    .beats_per_minute = 112,
    .groove = {.bass = "1--3--5-", .chords = ".x.x.xx.", .drums = "b.swb.ws"},
    .verse_lead = steel_drum,
    .chorus_lead = marimba,
    .accompaniment = ukulele,
    .chords = "F Bb C F  F Bb C F  Bb F Gm C  Bb F C F",
    .melody = "A4 - C5 F5 - - A5 -  | G5 - F5 D5 - - . .  | E5 - G5 E5 - C5 D5 E5 | F5 - - C5 - - . .  |"
              "A4 - C5 F5 - - A5 -  | Bb5 - A5 F5 - - D5 - | C5 - E5 G5 - - E5 -  | F5 - - - . . . .   |"
              "D5 F5 - Bb5 - F5 D5 - | C5 F5 - A5 - F5 C5 - | Bb4 D5 - G5 - A5 Bb5 - | G5 - - E5 - - . . |"
              "D5 F5 - Bb5 - F5 D5 - | C5 F5 - A5 - - C6 - | Bb5 - G5 E5 - - G5 -  | F5 - - - . . . .   |",
});

// On tiptoe, more mischief than fright.
const AudioClipPtr tunes::candy = tune({
    .name = "tune-candy",
    .beats_per_minute = 104,
    .groove = {.bass = "1...5...", .chords = "..x...x.", .drums = "b...b.ww", .swing = 0.25f},
    .verse_lead = marimba,
    .chorus_lead = music_box,
    .accompaniment = ukulele,
    .chords = "Am Am Dm E  Am F E Am  C G Dm Am  F C E E",
    .melody = "A4 . C5 . E5 . C5 .  | E5 D#5 E5 . A5 - . . | F5 . D5 . A4 . D5 F5 | E5 . B4 . G#4 - . . |"
              "A4 . C5 . E5 . A5 .  | C6 B5 A5 . F5 - . .  | E5 . G#5 . B5 . G#5 . | A5 - A4 - . . . .  |"
              "E5 - G5 - C6 - G5 E5 | D5 - G5 - B5 - . .   | A5 - F5 - D5 E5 F5 - | E5 - C5 - A4 - . .  |"
              "A5 - C6 - A5 G5 F5 - | G5 - E5 - C5 D5 E5 - | B4 - E5 - G#5 - B5 - | E5 - - - . . . .    |",
});

// A lilting tarantella, taken gently.
const AudioClipPtr tunes::pizza = tune({
    .name = "tune-pizza",
    .beats_per_minute = 132,
    .groove = {.bass = "1-.5-.", .chords = "..x..x", .drums = "b.sb.s"},
    .verse_lead = accordion,
    .chorus_lead = ukulele,
    .accompaniment = ukulele,
    .chords = "C C G G  G G C C  F C G C  F F C C  G G C C  F C G C",
    .melody = "G4 - C5 E5 - C5 | G5 - - E5 - .  | F5 E5 D5 B4 - D5 | G4 - - . . .   |"
              "G4 - B4 D5 - B4 | F5 - - D5 - .  | E5 D5 C5 G4 - C5 | E5 - - . . .   |"
              "F5 - A5 F5 - C5 | E5 - G5 E5 - C5 | D5 E5 F5 B4 - D5 | C5 - - . . .  |"
              "A5 A5 A5 C6 - A5 | F5 - - . . .  | G5 G5 G5 C6 - G5 | E5 - - . . .   |"
              "D5 E5 F5 G5 - F5 | D5 - B4 G4 - . | C5 D5 E5 G5 - E5 | C6 - - . . .  |"
              "A5 - F5 C6 - A5 | G5 - E5 C5 - E5 | G5 F5 E5 D5 - B4 | C5 - - . . .  |",
});

// A picnic two-step.
const AudioClipPtr tunes::sausage = tune({
    .name = "tune-sausage",
    .beats_per_minute = 100,
    .groove = {.bass = "1-..5-..", .chords = "15831583", .drums = "b.w.b.ws", .swing = 0.12f},
    .verse_lead = flute,
    .chorus_lead = steel_drum,
    .accompaniment = ukulele,
    .chords = "G C G D  G C D G  Em C G D  Em C D G",
    .melody = "B4 - D5 - G5 - - A5 | G5 - E5 - C5 - . . | D5 - G5 - B5 - A5 G5 | A5 - - - . . . .   |"
              "B5 - - A5 G5 - D5 - | E5 - G5 - C6 - . . | A5 - F#5 - D5 - E5 F#5 | G5 - - - . . . . |"
              "E5 E5 G5 - B5 - G5 - | E5 E5 G5 - C5 - . . | D5 D5 G5 - B4 - D5 - | A4 - D5 - F#5 - . . |"
              "G5 - E5 - B4 - E5 - | G5 - E5 - C5 D5 E5 - | F#5 - A5 - D5 - A4 - | G4 - - - . . . .  |",
});
