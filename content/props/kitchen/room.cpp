/*
 * Builds a kitchen as one parent object with walls, a worktop, runs of cupboards, windows and
 * shelves under it. The room's edges give the size of the big surfaces, while its scale sets the
 * size of patterns and fittings, so a larger room gets more tiles and doors, not bigger ones.
 * Cupboards fill the counter from left to right except for the gaps. The window and the shelf are
 * also usable alone: they are modelled at a fixed size and scaled to the asked width at the end.
 */
#include "content/props/kitchen/room.h"

#include <cmath>

#include "content/art/attach.h"
#include "content/art/painter.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/room_patterns.h"

namespace {

// At scale 1.
constexpr float kTiledHeight = .56f;
constexpr float kWallpaperRepeat = .44f;
constexpr float kPlankRepeat = 2.4f;
constexpr float kFloorRepeat = 1.6f;
// The width aimed at; a run's doors are stretched or squeezed to fill it evenly.
constexpr float kDoorWidth = 1.1f;

// A panel whose pattern repeats every `repeat`, from its bottom left corner.
Shape patterned(Vec2 size, Vec2 repeat) {
    Shape shape = panel(size.x, size.y);
    // A wall 8 long with a repeat of .44 gets u up to about 18.2, so the picture must be a
    // repeating one.
    for (Vertex& vertex : shape.vertices) vertex.uv *= size / repeat;
    return shape;
}

TexturePtr garden_view() {
    return paint(320, 240, [](Painter& p) {
        p.background(vertical(0, 200, rgb(0x4DBBFA), rgb(0xC9F1FF)));
        p.circle(205, 72, 60).fill(radial({205, 72}, 20, 60, rgb(0xFFF6B0, .9f), rgb(0xFFF6B0, 0)));
        p.circle(205, 72, 27).fill(0xFFE04D).face(205, 70, .28f, rgb(0xA85A1E));
        p.cloud(100, 80, .55f).cloud(245, 135, .45f);
        p.oval(70, 250, 150, 78).fill(0xA6E88A).oval(270, 262, 160, 78).fill(0x7BD66F);
        for (Vec2 tree : {Vec2(92, 172), Vec2(215, 186)}) {
            p.line({tree, tree + Vec2(0, 18)}).stroke(0xB07A4A, 5);
            p.circle(tree.x, tree.y - 8, 14).circle(tree.x - 9, tree.y, 9).circle(tree.x + 9, tree.y, 9).fill(0x4CBF68);
        }
    });
}

// The right-hand curtain in the window's own units; the window mirrors it for the left. It is
// pinched by a tie a third of the way up, where v = 1/3.
Shape curtain() {
    Shape cloth = sheet(24, 9, [](float u, float v) {
        // 0 at the outer edge, which hangs straight at x = 1.98, and 1 at the edge that is drawn
        // aside.
        const float in = 1 - u;
        // Both branches give .36 at v = 1/3, so the cloth has no step at the tie. From there it
        // widens to 1.21 at the top and .66 at the hem.
        const float width =
            v > 1 / 3.f ? .36f + .85f * std::sin((v * 3 - 1) * kPi / 4) : .36f + .3f * std::sin((1 - v * 3) * kPi / 2);
        return Vec3(1.98f - in * width, -1.12f + v * 2.6f + (1 - v) * .05f * std::cos(in * kTau * 4),
                    -.48f - .09f * std::sin(in * kTau * 4) * (.4f + width * .6f));
    });
    // Folds that stand further out from the wall are more open: .62 at z = -.38, rising to 1 at z
    // = -.54.
    for (Vertex& vertex : cloth.vertices) vertex.openness = .62f + .38f * ramp(.38, .54, -vertex.position.z);
    return cloth;
}

void add_walls(Object& kitchen, const KitchenRoom& room) {
    const Finish paper = flat({}, wallpaper_pattern(room.theme.wall));
    const Vec3 middle((room.left + room.right) / 2, (room.floor + room.ceiling) / 2, (room.front + room.back) / 2);
    const Vec3 size(room.right - room.left, room.ceiling - room.floor, room.back - room.front);
    const float skirting = .22f * room.scale, tiled = kTiledHeight * room.scale;
    Model m;
    for (int wall = 0; wall < 4; wall++) {
        // Walls 0 and 2 are the back and front, 1 and 3 the sides, so length and distance swap. In
        // the default room the back wall is 8 long and 5.6 from the middle, a side wall 11.2 long
        // and 4 away.
        const float length = wall % 2 ? size.z : size.x, away = wall % 2 ? size.x : size.z;
        const Place place = at(middle).turn(wall * 90).move(0, 0, away / 2);
        m.add(patterned({length, size.y}, Vec2(kWallpaperRepeat * room.scale)), place, paper);
        // The place is at half the wall's height, so this shift brings the skirting's bottom to
        // the floor: for a height of 7 it is (.22 - 7) / 2 = -3.39.
        m.add(box({length, skirting, skirting / 3}, skirting / 8), place.move(0, (skirting - size.y) / 2, 0),
              flat(palette::kCream));
    }
    m.add(patterned({size.x, size.z}, Vec2(kFloorRepeat * room.scale)), at(middle.x, room.floor, middle.z).pitch(90),
          flat({}, floor_pattern(room.theme.floor)));
    m.add(panel(size.x, size.z), at(middle.x, room.ceiling, middle.z).pitch(-90), flat(room.theme.wall.paler(.6)));
    // Slightly in front of the wall, since two surfaces in one plane would flicker.
    const Place splashback = at(middle.x, room.counter_top, room.back - .012f * room.scale);
    // The picture fits the strip's height exactly once, because the shade along its bottom belongs
    // just above the worktop and must not recur higher up.
    m.add(patterned({size.x, tiled}, {tiled * .92f, tiled}), splashback.move(0, tiled / 2, 0),
          flat({}, wall_tile_pattern(room.theme.tiles)));
    m.add(box({size.x, .035f * room.scale, .04f * room.scale}, .015f * room.scale), splashback.move(0, tiled, 0),
          0xFFFFFF);
    add_model(kitchen, "Walls", {}, m);
}

// The planked top starts half a thickness behind the front edge, and a rounded box forms the edge
// itself. With a thickness of .12 the planks begin .06 back.
void add_worktop(Object& kitchen, const KitchenRoom& room) {
    const float length = room.right - room.left, depth = room.back - room.counter_front;
    const float thickness = room.counter_top - room.under_worktop();
    const Place edge = at((room.left + room.right) / 2, room.counter_top, room.counter_front);
    Model m;
    m.add(patterned({length, depth - thickness / 2}, Vec2(1, .5) * kPlankRepeat * room.scale),
          edge.move(0, 0, depth / 2 + thickness / 4).pitch(90), flat({}, plank_pattern(room.theme.worktop)));
    // Lowered by .505 and not .5 of its thickness, so that its top lies just under the planks
    // where the two overlap.
    m.add(box({length, thickness, thickness * 2}, thickness * .4f, 2), edge.move(0, -thickness * .505f, thickness),
          {room.theme.worktop.deeper(.1), .35f});
    add_model(kitchen, "Worktop", {}, m);
}

// A drawer above a door, standing on y = 0 with its back on z = 0.
Model cupboard_front(Vec2 size, float scale, Tint color) {
    // The drawer takes at most 30% of the height, which leaves room for a door in a low cupboard.
    const float gap = .05f * scale, thickness = .07f * scale, drawer = std::min(.42f * scale, size.y * .3f);
    // Two gaps across, but three in height: below the door, between door and drawer, and above the
    // drawer.
    const Vec2 door(size.x - 2 * gap, size.y - drawer - 3 * gap);
    const Place door_middle = at(0, gap + door.y / 2, 0), drawer_middle = at(0, size.y - gap - drawer / 2, 0);
    Model m;
    m.add(slab(rounded_outline(door, gap), thickness, gap / 2), door_middle, color);
    // Both sides shrink by the same amount, so the border is even all round: 13% of the door's
    // shorter side. The greater thickness makes this panel stand out from the door.
    m.add(slab(rounded_outline(door - std::min(door.x, door.y) * .26f, gap * 2), thickness * 1.6f, gap / 2),
          door_middle, color.paler(.35));
    m.add(slab(rounded_outline({door.x, drawer}, gap), thickness, gap / 2), drawer_middle, color);
    m.add(cushion(heart_outline(.11f * scale), thickness, 4), door_middle.move(0, door.y * .22f, -thickness), glossy());
    return m.add(ball(.065f * scale, 10), drawer_middle.move(0, 0, -thickness), glossy());
}

// Each door is an object of its own, so that only those in view are drawn.
void add_cupboards(Object& kitchen, const KitchenRoom& room, float from, float to) {
    // Also skips empty runs, as when a gap starts at the side wall or two gaps touch.
    if (to - from < .2f * room.scale) return;
    const float face = room.counter_front + .1f * room.scale, height = room.under_worktop() - room.floor;
    const float plinth = std::min(.16f * room.scale, height * .1f), depth = room.back - face;
    Model carcass;
    // Darker than the doors and as high as the whole run, so it shows as the lines between them
    // and as the plinth below.
    carcass.add(box({to - from, height, depth}, .01f * room.scale), flat(room.theme.cupboards.deeper(.55)));
    add_model(kitchen, "Cupboards", {{(from + to) / 2, room.floor + height / 2, face + depth / 2}}, carcass);
    // A run of 8 at scale 1 gives 8 / 1.1 = 7.27, so 7 doors of 1.14 each. A short run still gets
    // one door.
    const int doors = std::max(1.f, std::round((to - from) / (kDoorWidth * room.scale)));
    const float width = (to - from) / doors;
    // The doors of a run are equally wide, so they can share one model.
    const SharedModel front = cupboard_front({width, height - plinth}, room.scale, room.theme.cupboards);
    for (int i = 0; i < doors; i++)
        add_model(kitchen, "Cupboard", {{from + (i + .5f) * width, room.floor + plinth, face}}, front);
}

}  // namespace

// The width is that of the curtain pole with its knobs: they sit at 2.2 on either side with a
// radius of .15, which makes the 4.7 that the final scale divides by.
Model curtained_window(float width, Tint curtains) {
    const TexturePtr checks =
        paint(160, 256, [=](Painter& p) { p.gingham(12, rgb(0xFFF4F2), with_alpha(curtains, .5f)); });
    Model m;
    m.add(panel(3.1, 2.3), at(0, 0, -.09), unlit({}, garden_view()));
    m.add(box({3.3, .22, .24}, .08), at(0, 1.18, -.1)).add(box({3.9, .2, .6}, .09), at(0, -1.2, -.25));
    m.add(box({.1, 2.3, .12}, .045), at(0, 0, -.12)).add(box({3.1, .1, .12}, .045), at(0, -.1, -.12));
    for (float side : {-1, 1}) {
        const Place half = at().scale(side, 1, 1);
        m.add(box({.22, 2.5, .24}, .08), half.move(1.55, 0, -.1));
        m.add(curtain(), half, Finish(checks, .05f).two_sided());
        // The tie's height matches the curtain's pinch, at -1.12 + 2.6 / 3 = -.253. Change them
        // together.
        m.add(ring(.21, .065, 10, 5), half.move(1.8, -.25, -.48).roll(12).scale(1, 1, .75), {0xFFD23F, .5f});
        m.add(ball(.15, 9), half.move(2.2, 1.45, -.55), glossy(0xFFD23F));
    }
    return m.add(capsule(.06, 4.4, 6), at(0, 1.45, -.58).roll(90), 0xE9A560).scale(width / 4.7f);
}

// The board is 3.6 wide before scaling. It is .2 thick and centred at -.1, so the jars stand at y
// = 0.
Model jar_shelf(float width, Tint color) {
    Model m;
    m.add(box({3.6, .2, .96}, .095), at(0, -.1, -.48), {color, .4f});
    for (float x : {-1.25f, 1.25f}) m.add(tube({{x, -.2, -.7}, {x, -.3, -.25}, {x, -.66, -.02}}, .07, 5, 1), 0xFFFFFF);
    m.add(jar(1.25, JarFilling::Sweets, 0xFF7FA5), at(-1.1, 0, -.5));
    m.add(jar(1.4, JarFilling::Cookies, 0x5BC0F8), at(0, 0, -.52));
    m.add(jar(1.25, JarFilling::Honey, 0xA27BF5), at(1.1, 0, -.5));
    return m.scale(width / 3.6f);
}

Object& add_kitchen_room(Object& parent, const KitchenRoom& room) {
    Object& kitchen = parent.add_child("Kitchen");
    add_walls(kitchen, room);
    add_worktop(kitchen, room);
    float from = room.left;
    // Gaps must be sorted and apart. In the default room a gap from 1 to 2 gives cupboards from -4
    // to 1 and, after the loop, from 2 to 4; without gaps the last call fills the whole width.
    for (Vec2 gap : room.gaps) {
        add_cupboards(kitchen, room, from, gap.x);
        from = gap.y;
    }
    add_cupboards(kitchen, room, from, room.right);

    // Heights are above the counter and grow with the scale. One model serves all the places.
    auto hang = [&](const char* name, const SharedModel& model, const std::vector<float>& places, float height) {
        for (float x : places)
            add_model(kitchen, name, {{x, room.counter_top + height * room.scale, room.back}}, model);
    };
    hang("Window", curtained_window(1.4f * room.scale, room.theme.curtains), room.windows, .96);
    hang("Shelf", jar_shelf(room.scale, room.theme.shelves), room.shelves, .78);
    return kitchen;
}
