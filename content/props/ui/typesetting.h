// Typesetters for `Text` widgets. Words wrap, and then shrink, until they fit their box.
#pragma once

#include <string>
#include <vector>

#include "content/art/painter.h"
#include "engine/ui/text.h"

struct TextBlock {
    std::vector<std::string> lines;
    Lettering lettering;  // at the size that fits
    Vec2 size{0};
};

enum class Align { Centre, TopLeft };

TextBlock fit_text(const std::string& words, Vec2 box, Lettering lettering);
// Centred on the origin.
void paint_text(Painter& p, const TextBlock& block);

// `Align::TopLeft` suits words that are typed out letter by letter.
Typesetter typesetter(Vec2 box, const Lettering& lettering, Align align = Align::Centre);

inline Lettering outlined(float size, const Tone& tone) { return {size, palette::kWhite, tone.dark}; }
