/*
 * Paints the pictures that cover the kitchen's walls, splashback, worktop and floor. Each must
 * join up with itself at its opposite edges, so shapes either stay inside the picture or are drawn
 * at both edges.
 */
#include "content/props/kitchen/room_patterns.h"

#include <cmath>

#include "content/art/painter.h"
#include "content/art/place.h"

TexturePtr wallpaper_pattern(Tint color) {
    return repeating(paint(128, 128, [=](Painter& p) {
        p.background(color)
            .rect(0, 0, 32, 128)
            .rect(64, 0, 32, 128)
            .fill(color.towards(Color(color) * Color(color), .5));
        // Hearts alternate between x = 48 and x = 112, the middles of the two unfilled stripes.
        for (int i = 0; i < 4; i++) p.heart(48 + i % 2 * 64, 16 + i * 32, 6);
        p.fill(rgb(0xFFFFFF, .75f));
    }));
}

TexturePtr wall_tile_pattern(Tint color) {
    return repeating(paint(256, 256, [=](Painter& p) {
        p.background(color.paler(.82));
        for (int row = 0; row < 4; row++)
            for (int i = -1; i < 2; i++) {
                // Odd rows are shifted by half a tile. Their tiles at x = -64 and x = 192 are cut
                // by the edges, and the two halves make one tile when the picture repeats.
                const float x = i * 128 + row % 2 * 64, y = row * 64;
                p.rounded_rect(x + 3, y + 3, 122, 58, 12).fill(color.deeper(.5));
                // The + 2 keeps the remainder from going negative when i is -1 in row 0. In an odd
                // row, i = -1 and i = 1 get the same shade, as the halves of one tile must.
                p.rounded_rect(x + 3, y + 3, 122, 54, 12)
                    .fill(vertical(y, y + 60, color.paler(.3), color.paler((i + row + 2) % 2 * .1f)));
                p.line({{x + 17, y + 14}, {x + 46, y + 14}}).stroke(rgb(0xFFFFFF, .55f), 5);
            }
        p.rect(0, 200, 256, 56)
            .fill(vertical(200, 256, with_alpha(color.deeper(1), 0), with_alpha(color.deeper(1).deeper(1), .35f)));
    }));
}

TexturePtr plank_pattern(Tint color) {
    return repeating(paint(512, 256, [=](Painter& p) {
        Dice dice(5);
        for (int plank = 0; plank < 4; plank++) {
            const float top = plank * 64;
            p.rect(0, top, 512, 64).fill(plank % 2 ? color.paler(plank * .05f) : color.deeper(plank * .04f));
            for (int i = 0; i < 8; i++) {
                // The length is drawn first so that x can keep the streak inside the picture. With
                // y from 8 to 58 and a bend of 4, it also stays on its plank.
                const float y = top + dice(8, 58), length = dice(120, 300), x = dice(0, 512 - length);
                p.move_to(x, y).curve_to(x + length / 3, y - 4, x + length * .66f, y + 4, x + length, y);
                p.stroke(with_alpha(i % 3 ? color.deeper(.8) : color.paler(.6), .3f), dice(1, 2.4));
            }
            p.rect(0, top, 512, 1.6f)
                .fill(with_alpha(color.deeper(1), .55f))
                .rect(0, top + 1.6f, 512, 1.5f)
                .fill(with_alpha(color.paler(.7), .6f));
        }
    }));
}

TexturePtr floor_pattern(Tint color) {
    return repeating(paint(128, 128, [=](Painter& p) {
        p.background(palette::kCream).rounded_rect(1, 1, 62, 62, 6).rounded_rect(65, 65, 62, 62, 6).fill(color);
    }));
}
