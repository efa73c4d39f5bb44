/*
 * Paints the cookies, icing splats, pot and plate as textures. Two helpers do the shared work: one
 * bakes a cookie without its face, the other draws a splat in a given colour, and the iced cookie
 * combines both. Shapes vary only by index, so the same index gives the same picture every time.
 */
#include "content/scenes/front/cookie_art.h"

#include "content/props/ui/pictures.h"

using namespace palette;

namespace {

void paint_cookie(Painter& p, int index) {
    const auto outline = [&](float y) -> Painter& {
        if (index % 3 == 0) return p.star(0, y, 72, 0.9f, 14);
        return index % 3 == 1 ? p.heart(0, y, 66) : p.star(0, y + 4, 76, 0.6f);
    };
    // The outline is drawn twice: first 7 lower in dark brown, then in dough colour on top, which
    // leaves a browned lower edge.
    outline(7).shadow(5, 24).stroke(0xD0853E, 20).fill(0xD0853E);
    const Brush dough = radial({-14, -18}, 20, 100, rgb(0xFFDFA0), rgb(0xF0AE5C));
    outline(0).stroke(dough, 20).fill(dough);
    // Steps of 137.5 degrees, the golden angle, scatter the crumbs without visible rows, from 30
    // to 48 away from the middle. They form one path, filled once after the loop.
    for (int i = 0; i < 16; i++) p.placed(0, 0, 1, i * 137.5f, [&] { p.circle(0, 30 + i * 1.2f, 1.8f); });
    p.fill(rgb(0xD0853E, 0.5f));
}

void paint_splat(Painter& p, int index, Color color) {
    const auto outline = [&](float y) -> Painter& {
        const int lobes = 6 + index % 3;
        p.circle(0, y, 24);
        for (int i = 0; i < lobes; i++) {
            // The remainder varies the reach between 22 and 31 without chance: index 1 gives 31,
            // 22, 25, 28 and then repeats.
            const float angle = i * kTau / lobes, reach = 22 + (i * 5 + index * 3) % 4 * 3;
            p.oval(std::cos(angle) * reach, y + std::sin(angle) * reach, 14, 8 + i % 2 * 2, glm::degrees(angle));
        }
        return p;
    };
    outline(0).stroke(color * Color(0.8f, 0.8f, 0.8f, 1), 4);
    p.fill(radial({0, 0}, 8, 44, color, color * Color(0.9f, 0.9f, 0.9f, 1)));
}

}  // namespace

TexturePtr cookie_picture(int index) {
    return widget_picture({220, 220}, [=](Painter& p) {
        paint_cookie(p, index);
        p.face(0, -4, 0.62f);
    });
}

TexturePtr iced_cookie_picture() {
    return widget_picture({210, 210}, [](Painter& p) {
        paint_cookie(p, 0);
        for (int i = 0; i < 5; i++) {
            p.placed(0, 0, 1, i * 72 + 36, [&] { p.placed(0, 58, 0.56f, 0, [&] { paint_splat(p, i, kCandy[i]); }); });
        }
        // The face comes last, so that no icing covers it.
        p.face(0, -6, 0.56f);
    });
}

TexturePtr splat_picture(int index) {
    return widget_picture({100, 100}, [=](Painter& p) { paint_splat(p, index, kWhite); });
}

TexturePtr icing_pot_picture() {
    return widget_picture({170, 170}, [](Painter& p) {
        p.circle(0, 0, 60).shadow(6, 18).stroke(kWhite, 16).fill(kBlue.mid);
        p.circle(0, 0, 51).clipped([&] {
            for (int i = 0; i < 6; i++) {
                p.placed(0, 0, 1, i * 60, [&] {
                    p.move_to(0, 0).curve_to(30, -10, 50, 10, 60, 50).line_to(-20, 76).curve_to(20, 50, 24, 20, 0, 0);
                    p.fill(lighter(kCandy[i], 0.3f));
                });
            }
        });
        p.oval(-20, -26, 16, 8, -35).fill(with_alpha(kWhite, 0.7f));
    });
}

TexturePtr cookie_plate_picture() {
    return paint(640, 640, [](Painter& p) {
        p.circle(320, 316, 302).shadow(6, 14).fill(kWhite);
        p.circle(320, 316, 276).fill(radial({320, 316}, 200, 276, rgb(0xFFFFFF), rgb(0xE4F1FF)));
        // 48 dots at 7.5 degrees close the circle, and 48 divides by the 6 colours, so the pattern
        // has no seam. A radius of 289 is the middle of the rim between 276 and 302.
        for (int i = 0; i < 48; i++)
            p.placed(320, 316, 1, i * 7.5f, [&] { p.circle(0, 289, 4.5f).fill(lighter(kCandy[i % 6], 0.3f)); });
    });
}
