/*
 * Paints the menu backdrops, the lettering and the whisk. The three backdrops measure from the top
 * left corner and fill the size they are given, while the logo and the title are widget pictures
 * with the origin in the middle. paint_whisk draws straight into its caller's painter, so the logo
 * and the loading panel can both place, scale and turn it. In all of them the later shapes cover
 * the earlier ones, so the order of the calls matters.
 */
#include "content/props/ui/scenery.h"

#include "content/props/ui/pictures.h"

using namespace palette;

namespace {

void paint_flower(Painter& p, float x, float y, Color color) {
    // Five circles, 72 degrees apart, gather into one path that the next line fills at once.
    for (int petal = 0; petal < 5; ++petal) p.placed(x, y, 1, petal * 72, [&] { p.circle(0, -5, 3.8f); });
    p.fill(color).circle(x, y, 3).fill(kGold.mid);
}

// Each letter has its own colour and sits at its own slant.
void paint_bouncy_word(Painter& p, const std::string& word, Vec2 centre, float size, std::array<Tone, 6> tones) {
    enum Pass { kShadow, kRim, kLetter };
    // Each pass runs over the whole word before the next begins. Finished letter by letter, the
    // wide rim of one would cover the face of the one before it.
    for (Pass pass : {kShadow, kRim, kLetter}) {
        const float spacing = size * 0.07f;
        // The full width counts a gap between letters but none after the last, which keeps the
        // word centred.
        float x = centre.x - (Painter::text_width(word, size) + spacing * (word.size() - 1)) / 2;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // One byte is one letter here, so the words have to be plain ASCII.
            const std::string letter(1, word[i]);
            // Even letters lean 4 degrees one way and sit a little high, odd ones lean the other
            // way and sit low.
            const float width = Painter::text_width(letter, size), side = i % 2 ? 1 : -1;
            const Tone& tone = tones[i % tones.size()];
            p.placed(x + width / 2, centre.y + side * size * 0.025f, 1, side * 4, [&] {
                // The letter's outline stays the current path after it is set.
                p.text(letter, 0, 0, {size, Color(0)});
                if (pass == kShadow) p.shadow(10, size * 0.27f, with_alpha(kPlum, 0.4f));
                if (pass == kRim) p.stroke(kWhite, size * 0.36f);
                if (pass != kLetter) return;
                // The dark copy is 0.03 of the size too low and the candy copy 0.01 too high, so
                // the dark shows mostly underneath, like the side of a thick letter.
                p.text(letter, 0, size * 0.03f, {size, tone.dark}).stroke(tone.dark, size * 0.11f);
                const Brush candy = vertical(-size * 0.45f, size * 0.15f, tone.light, tone.mid);
                p.text(letter, 0, -size * 0.01f, {size, tone.mid}).stroke(candy, size * 0.055f).fill(candy);
            });
            x += width + spacing;
        }
    }
}

}  // namespace

TexturePtr meadow_picture(Vec2 size) {
    return paint(size.x, size.y, [](Painter& p) {
        p.background(vertical(0, 520, kSky, rgb(0xCDF4FF)));
        // Only x is centred. Heights stay fixed units from the top, so a wider screen shows more
        // at the sides and nothing shifts up or down.
        p.placed(p.width() / 2, 0, 1, 0, [&] {
            p.rays(0, 420, 1100, 16)
                .fill(radial({0, 420}, 0, 760, with_alpha(kWhite, 0.35f), with_alpha(kWhite, 0.05f)));
            float radius = 560;
            for (unsigned band : {0xFFA9C4, 0xFFD29A, 0xFFF4A8, 0xB4F2BC, 0xCDBBFF}) {
                // Bands are 20 apart but 20.8 wide; the small overlap hides the seams between
                // them.
                p.circle(0, 590, radius).stroke(band, 20.8f);
                radius -= 20;
            }
            p.cloud(-418, 190, 1.15f).cloud(452, 200, 1.25f).cloud(232, 226, 0.45f, 0.8f).cloud(-290, 56, 0.55f, 0.8f);
            p.cloud(-548, 320, 0.8f).cloud(560, 320, 0.7f).cloud(-650, 160, 0.7f, 0.9f).cloud(620, 110, 0.6f, 0.8f);
            // The hills come after the rainbow, to cover its feet.
            p.oval(0, 640, 520, 180).fill(vertical(460, 560, rgb(0x9DE58E), rgb(0x6CCB72)));
            for (float side : {-1.f, 1.f}) {
                p.oval(side * 520, 620, 520, 152).fill(vertical(470, 600, rgb(0xB5F096), rgb(0x7DD873)));
            }
            for (int i = 0; i < 26; ++i) {
                // Heights step through 0, 18, 36, 9 and 27 below 500, which looks scattered yet is
                // the same each time. Every third flower is pink.
                paint_flower(p, -740 + i * 59, 500 + i * 7 % 5 * 9, i % 3 ? kWhite : kPink.light);
            }
        });
    });
}

TexturePtr tablecloth_picture(Vec2 size, const Tone& tone) {
    return paint(size.x, size.y, [=](Painter& p) {
        p.gingham(30, kCream, with_alpha(lighter(tone.mid, 0.2f), 0.36f));
        // Laid over the gingham, this is the shade that the hem casts on the cloth.
        p.background(vertical(10, 50, with_alpha(tone.dark, 0.25f), with_alpha(tone.dark, 0)));
        // Scallops of radius 15 just touch at steps of 30. The loop goes one step past the width,
        // so the last one is not missing at the edge.
        for (float x = 0; x < p.width() + 30; x += 30) p.circle(x, 12, 15);
        p.rect(0, 0, p.width(), 12).fill(kWhite);
    });
}

TexturePtr sunburst_picture(Vec2 size, const Tone& tone) {
    return paint(size.x, size.y, [=](Painter& p) {
        const Vec2 centre = size / 2.f;
        p.background(radial(centre, 40, 760, lighter(tone.light, 0.6f), lighter(tone.mid, 0.25f)));
        p.rays(centre.x, centre.y, size.x, 14);
        p.fill(radial(centre, 0, 760, with_alpha(kWhite, 0.32f), with_alpha(kWhite, 0.06f)));
        for (int i = 0; i < 44; ++i) {
            // Fractions of fixed multiples spread the marks evenly without a random source: the
            // second falls at 0.75 across and 0.57 down, the third at 0.51 and 0.14.
            const float x = glm::fract(i * 0.7549f) * size.x, y = glm::fract(i * 0.5698f) * size.y;
            const float radius = 6 + i * 5 % 9;
            (i % 2 ? p.circle(x, y, radius) : p.star(x, y, radius)).fill(with_alpha(kWhite, 0.18f + i % 3 * 0.08f));
        }
    });
}

void paint_whisk(Painter& p) {
    // One closed wire, from the handle up to the crown and back down. It bulges to nearly `reach`
    // on each side, and since the ends are fixed, wires of any reach meet at the same two points.
    const auto loop = [&](float reach) -> Painter& {
        p.move_to(0, 28).curve_to(-reach * 0.5f, -4, -reach * 1.9f, -96, 0, -96);
        return p.curve_to(reach * 1.9f, -96, reach * 0.5f, -4, 0, 28);
    };
    // The handle joins the loop in one path, so the shadow and the white rim follow the outline of
    // the whole whisk.
    loop(46).rounded_rect(-13, 22, 26, 78, 13).shadow(6, 14).stroke(kWhite, 20).fill(kWhite);
    loop(46).fill(vertical(-96, 28, rgb(0xF2FBFF), rgb(0xCFEBFF)));
    for (float reach : {14.f, 32.f}) loop(reach).stroke(0xC3D9F5, 4);
    loop(46).stroke(0x8FA6DC, 7);
    // Painted after the wires to hide where they end, at 28; the gold collar then covers the
    // joint.
    p.rounded_rect(-13, 26, 26, 74, 13).fill(linear({-13, 0}, {13, 0}, kPink.light, kPink.mid));
    p.rounded_rect(-15, 20, 30, 14, 7).fill(vertical(20, 34, kGold.light, kGold.dark));
    p.line({{-5, 44}, {-5, 72}}).stroke(with_alpha(kWhite, 0.6f), 4);
    p.face(0, -54, 0.5f);
}

TexturePtr logo_picture() {
    return widget_picture({540, 290}, [](Painter& p) {
        p.placed(186, -14, 1.08f, 18, [&] { paint_whisk(p); });
        paint_bouncy_word(p, "Little", {-66, -66}, 88, {kBlue, kMint, kLilac, kBlue, kMint, kLilac});
        // Five tones for five letters leave the sixth place of the array blank, so a longer word
        // would need another tone here.
        paint_bouncy_word(p, "Whisk", {-52, 44}, 116, {kPink, kOrange, kGreen, kPink, kOrange});
        p.sparkle(-226, -84, 20).sparkle(104, -98, 14).sparkle(226, 84, 16);
    });
}

TexturePtr title_picture(std::string small_word, std::string big_word, const Tone& first, const Tone& second) {
    return widget_picture({600, 230}, [=](Painter& p) {
        paint_bouncy_word(p, small_word, {0, -62}, 60, {kBlue, kMint, kLilac, kBlue, kMint, kLilac});
        paint_bouncy_word(p, big_word, {0, 22}, 104, {first, second, first, second, first, second});
        p.sparkle(-180, -74, 18).sparkle(176, -62, 14);
    });
}
