// Things that speak.
#pragma once

#include "content/art/palette.h"
#include "engine/ui/text.h"

struct BannerLook {
    bool at_top = false;
    float from_edge = 52;  // to its middle; 176 clears a bottom side bar, and 130 a fill bar
    Vec2 shown_at{0};      // the local position at which its component shows it
    Tone tone = palette::kLilac;
};

// The recipe banner. It grows with its text and vanishes without one. It starts at local x -1100, off screen.
Text& add_banner(Object& canvas, std::string name, const BannerLook& look = {});

struct SpeechBubble {
    Object& object;  // stands at the tip of the tail, so it scales out of the speaker's mouth
    Object& body;    // the middle of the bubble
    Text& text;      // set from the top left, to suit words typed letter by letter
};

// A bubble of that size to the right of `tip`, or to its left.
SpeechBubble add_speech_bubble(Object& parent, std::string name, Vec2 tip, Vec2 size, bool to_the_left = false);
