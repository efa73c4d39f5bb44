/*
 * Makes the coarse meshes of the loose toppings and the square pictures that cover them, raw and
 * baked. Both pictures start from paint_face, so the baked one matches the raw one spot for spot.
 * The meshes are modelled about one unit wide, and `finished` brings them to size.
 */
#include "content/scenes/pizza/topping_pieces.h"

#include "content/art/painter.h"

namespace {

constexpr int kSize = 96;
constexpr float kMiddle = kSize / 2;

void paint_face(Painter& p, PieceFace face) {
    if (face == PieceFace::Plain) {
        p.background(0xFFFFFF);
    } else if (face == PieceFace::Pepperoni) {
        p.background(radial({kMiddle, kMiddle}, 30, 46, rgb(0xEE4F42), rgb(0xC22E2B)));
        for (int i = 0; i < 9; i++) {
            // A fleck lies within 35 of the middle and is at most 4.5 in radius, so it stays
            // inside the half-width of 48.
            const Vec3 fleck = sunflower(i, 9, 35);
            p.circle(kMiddle + fleck.x, kMiddle + fleck.z, 3.5f + i % 2).fill(0xFF9F8A);
        }
    } else {
        p.background(0xF0332E).circle(kMiddle, kMiddle, 42).fill(0xFF5A48);
        for (int i = 0; i < 5; i++) {
            p.placed(kMiddle, kMiddle, 1, i * 72,
                     [&] { p.circle(0, 24, 11).fill(0xFF9A5E).oval(0, 25, 3, 5).fill(0xFFE79A); });
        }
    }
}

// Scaling comes first, so that the picture is stretched over the final width, be it .32 or .56.
Mesh finished(Model unit, float width) { return Shape{unit.scale(width).merged()}.map_from_above(Vec2(width)); }

}  // namespace

TexturePtr raw_piece_picture(PieceFace face) {
    return paint(kSize, kSize, [=](Painter& p) { paint_face(p, face); });
}

TexturePtr baked_piece_picture(PieceFace face, Tint toast) {
    return paint(kSize, kSize, [=](Painter& p) {
        paint_face(p, face);
        // A corner is about 68 from the middle, so a radius of 96 toasts the whole square.
        p.circle(kMiddle, kMiddle, kSize)
            .fill(radial({kMiddle, kMiddle}, 21, 51, with_alpha(toast, .05f), with_alpha(toast, .5f)));
    });
}

Mesh round_piece(float width) {
    // The profile has no underside, as the piece is seen from above.
    return finished({lathe({{.5, 0}, {.49, .08}, {.43, .11}, {0, .11}}, 16, 0), glossy()}, width);
}

Mesh mushroom_piece(float width) {
    const Place lying = at(0, .06, 0).pitch(90);
    const Outline cap = rounded_profile({{.52, -.24}, {.44, .16}, {0, .36}, {-.44, .16}, {-.52, -.24}, {.5, -.24}}, 1);
    Model m;
    m.add(cushion(cap, .16, 2), lying.move(0, .14, 0), 0xC48F66);
    m.add(cushion(cap, .22, 2), lying.move(0, .13, -.03).scale(.82, .74, 1), 0xFBEBD3);
    return finished(m.add(ball({.17, .09, .3}, 6), at(0, .08, -.2), 0xFBEBD3), width);
}

Mesh olive_piece(float width) {
    // The tube's middle is .33 out and its radius .17, which makes .5, half the unit width.
    return finished(Model().add(ring(.33, .17, 10, 4), at(0, .15, 0), glossy(0x54386B)), width);
}

Mesh pepper_piece(float width) {
    return finished({lathe({{.47, 0}, {.45, .12}, {.37, .13}, {.32, 0}}, 16, 0, fluted(4, .1)), glossy(0x52C940)},
                    width);
}
