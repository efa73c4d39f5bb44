/*
 * Builds pans, pots, tins, trays and boards. The round ones are modelled with a radius of 1, baked
 * and then scaled, so the baking reach is also a part of the radius; the tray and the board work
 * in real sizes from the start. Hollow vessels pair an outer wall with an inner one and hide the
 * joint under a ring.
 */
#include "content/props/kitchen/cookware.h"

#include "content/art/painter.h"

namespace {

void add_long_handle(Model& m, Tint grip) {
    // Tips the handle's own y axis to the right, 12 degrees above level. The steel neck and the
    // grip are both laid out along that axis and overlap, so no gap shows.
    const Place root = at(.96, .2, 0).roll(-78);
    m.add(capsule(.06, .4), root.move(0, .16, 0), glossy(kSteel));
    m.add(lathe({{0, .28}, {.1, .28}, {.1, .5}, {.15, 1.05}, {.1, 1.25}, {0, 1.26}}, 10, 1), root.scale(.7, 1, 1),
          {grip, .6f});
}

Model pot_body(Tint color) {
    // Painted anew on each call, since the picture depends on `color`; a static one would keep the
    // first pot's colour.
    const TexturePtr pattern = paint(1024, 128, [=](Painter& p) {
        p.background(vertical(0, 128, color.paler(.15), color.deeper(.12))).face(512, 56, 1.05f);
    });
    Model m(lathe({{0, 0}, {.8, 0}, {.99, .02}, {1, .3}, {.98, kPotHeight - .05f}}, 32), {pattern, .7f});
    // The profile runs from the rim down to the centre, opposite to the outer wall, so that its
    // faces turn inwards.
    m.add(lathe({{.92, kPotHeight - .05f}, {.92, .3}, {.92, kPanFloor}, {.6, kPanFloor}, {0, kPanFloor}}, 32, 1),
          {0xFFF6EC, .5f});
    return m.add(ring(.955, .06, 32), at(0, kPotHeight - .05f, 0), glossy());
}

}  // namespace

Model frying_pan(float radius, Tint color) {
    Model m(lathe({{0, 0}, {.7, 0}, {.9, 0}, {.99, kPanHeight - .03f}}, 36), {color, .7f});
    m.add(lathe({{.94, kPanHeight - .03f}, {.86, kPanFloor}, {.72, kPanFloor}, {.4, kPanFloor}, {0, kPanFloor}}, 36),
          {kIron, .45f});
    m.add(ring(.965, .04, 36), at(0, kPanHeight - .035f, 0), glossy(color.paler(.35)));
    add_long_handle(m, color);
    return m.bake({.reach = .07f, .strength = .5f}).scale(radius);
}

Model pot(float radius, Tint color) {
    Model m = pot_body(color);
    for (float side : {-1, 1})
        m.add(tube({{.95, .7, -.26}, {1.3, .76, -.24}, {1.3, .76, .24}, {.95, .7, .26}}, .065), at().scale(side, 1, 1),
              glossy());
    return m.bake({.strength = .5f}).scale(radius);
}

Model pot_lid(float radius, Tint color) {
    Model m(lathe({{0, 0}, {.9, 0}, {1.04, 0}, {.92, .14}, {.45, .3}, {0, .32}}, 32), {color, .7f});
    m.add(ball({.18, .14, .18}), at(0, .42, 0), glossy());
    return m.bake({.on_ground = false}).scale(radius);
}

Model cake_tin(float radius, float height, Tint color) {
    // Turns the real height into parts of the radius, as the final scale multiplies by the radius:
    // 1 high and 2 in radius gives .46. The inner profile needs top / 2 above kPanFloor, so the
    // height must exceed .16 of the radius.
    const float top = height / radius - .04f;
    Model m(lathe({{0, 0}, {.9, 0}, {.97, .05}, {.97, top / 2}, {.98, top}}, 72, 0, fluted(24, .012)), {color, .75f});
    m.add(lathe({{.92, top}, {.92, top / 2}, {.92, kPanFloor}, {.7, kPanFloor}, {0, kPanFloor}}, 32, 1),
          {color.paler(.6), .6f});
    m.add(ring(.955, .05, 36), at(0, top, 0), glossy(color.paler(.4)));
    return m.bake({.strength = .5f}).scale(radius);
}

Model tray(Vec3 size, Tint color) {
    // The lip is at most .036 of the shorter side, so even the deepest inset, 7 * lip, leaves
    // about half the way to the middle. It is also at most a quarter of the height, which keeps
    // the wall's points above 0.
    const float corner = std::min(size.x, size.z) * .12f, lip = std::min(size.y * .25f, corner * .3f);
    const Outline rim = rounded_outline(Vec2(size.x, size.z) - 2 * lip, corner);
    // (inset, y) from the middle of the underside, over the lip, to the middle of the floor.
    const float floor = size.y * .25f;
    const Vec2 section[] = {{0, 0},
                            {2 * lip, 0},
                            {lip * .5f, size.y - 2 * lip},
                            {-lip, size.y - lip * 1.2f},
                            {-lip * .5f, size.y},
                            {lip * .8f, size.y},
                            {lip * 1.6f, size.y - lip},
                            {3 * lip, floor * 1.3f},
                            {4 * lip, floor},
                            {7 * lip, floor},
                            {0, floor}};
    const int last = std::size(section) - 1;
    const Shape pressed = wrap(rim.size(), last, [&](float u, float v) {
        const int row = std::lround(v * last);
        const Vec2 edge = rim[std::lround(u * rim.size())];
        // Insets become a factor for each axis. For a tray of 10 by 1 by 10 the lip is .25 and the
        // rim's side lies at 4.75; an inset of -.25 scales it by 1.05 to 4.99, so the lip stays
        // within the size. The first and last rows shrink to the centre and close the surface.
        const Vec2 point = row == 0 || row == last ? Vec2(0) : edge * (1.f - 2 * section[row].x / Vec2(size.x, size.z));
        return Vec3(point.x, section[row].y, point.y);
    });
    return Model(pressed, {color, .6f}).bake({.reach = .06f, .strength = .5f});
}

Model chopping_board(Vec3 size, Tint color) {
    const Place flat_down = at(0, size.y / 2, 0).pitch(90);
    Model m;
    m.add(slab(rounded_outline({size.x, size.z}, size.z * .14f), size.y, size.y * .3f), flat_down, {color, .2f});
    m.add(ring(size.z * .11f, size.y / 2, 14), at(size.x / 2 + size.z * .08f, size.y / 2, 0), {color, .2f});
    Path groove;
    for (Vec2 point : rounded_outline(Vec2(size.x, size.z) - size.z * .12f, size.z * .09f))
        groove.push_back({point.x, 0, point.y});
    // Repeats the first point, as the outline doesn't, so that the groove closes.
    groove.push_back(groove.front());
    return m.add(tube(groove, size.z * .008f, 4, 0), at(0, size.y, 0).scale(1, .2, 1), dull(color.deeper(.6)));
}
