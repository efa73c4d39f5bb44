/*
 * Breaks words into lines, shrinks the letters until the lines fit a box, and paints them into a
 * picture. Each size is wrapped afresh, since smaller letters may need fewer lines. The lines hold
 * only for the size they were measured at, so painting uses the block's lettering, not the
 * caller's.
 */
#include "content/props/ui/typesetting.h"

#include <algorithm>
#include <sstream>

#include "content/props/ui/pictures.h"

namespace {

constexpr float kLineHeight = 1.18f;  // of the letter size
constexpr float kSmallestSize = 10;

TextBlock wrap(const std::string& words, float width, const Lettering& lettering) {
    TextBlock block{.lettering = lettering};
    std::istringstream paragraphs(words);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        // An empty paragraph keeps its blank line, which counts towards the height.
        block.lines.emplace_back();
        std::istringstream stream(paragraph);
        for (std::string word; stream >> word;) {
            std::string& line = block.lines.back();
            // The first word goes in unmeasured: one wider than the box stays whole, and its width
            // makes fit_text shrink the letters.
            if (line.empty()) {
                line = word;
            } else if (Painter::text_width(line + " " + word, lettering.size) <= width) {
                line += " " + word;
            } else {
                block.lines.push_back(word);
            }
        }
    }
    for (const std::string& line : block.lines) {
        block.size.x = std::max(block.size.x, Painter::text_width(line, lettering.size));
    }
    block.size.y = block.lines.size() * lettering.size * kLineHeight;
    return block;
}

void paint_lines(Painter& p, const TextBlock& block, float top, std::optional<float> left) {
    const float size = block.lettering.size;
    float y = top + size * kLineHeight / 2;
    for (const std::string& line : block.lines) {
        p.text(line, left ? *left + Painter::text_width(line, size) / 2 : 0, y, block.lettering);
        y += size * kLineHeight;
    }
}

}  // namespace

TextBlock fit_text(const std::string& words, Vec2 box, Lettering lettering) {
    for (;; lettering.size *= 0.94f) {
        TextBlock block = wrap(words, box.x, lettering);
        // At the smallest size the block comes back even if it overflows, which also ends the
        // loop.
        if ((block.size.x <= box.x && block.size.y <= box.y) || lettering.size <= kSmallestSize) return block;
    }
}

void paint_text(Painter& p, const TextBlock& block) { paint_lines(p, block, -block.size.y / 2, std::nullopt); }

Typesetter typesetter(Vec2 box, const Lettering& lettering, Align align) {
    return [=](const std::string& words) {
        const TextBlock block = fit_text(words, box, lettering);
        // Taken from the size asked for, not the shrunk one, so a TopLeft picture keeps one size
        // whatever the words.
        const Vec2 outline_room(lettering.size * 0.5f);
        if (align == Align::Centre) {
            return widget_picture(block.size + outline_room, [=](Painter& p) { paint_text(p, block); });
        }
        return widget_picture(box + outline_room, [=](Painter& p) { paint_lines(p, block, -box.y / 2, -box.x / 2); });
    };
}
