/*
 * Builds a tray of picture tiles against one edge of a canvas and leaves the sliding to the
 * caller. An anchor fixes the resting place, the bar hangs from it and the tiles hang from the
 * bar, so moving the one bar object moves everything. The grid is worked out first, because its
 * size decides the placement.
 */
#include "content/props/ui/side_bar.h"

#include "content/props/ui/pictures.h"
#include "engine/ui/canvas.h"

using namespace palette;
using Edge = SideBarLook::Edge;

namespace {

constexpr int kMostItems = 8;
// Twice this is kMostItems, so two columns hold the fullest side bar.
constexpr int kTallestColumn = 4;
constexpr float kTile = 90;
constexpr float kPitch = 99;
constexpr float kPadding = 12;
constexpr float kOverhang = 150;  // the part beyond the screen's edge, which an overshoot brings into view
constexpr std::array kTileTints{rgb(0xBFE8FF), rgb(0xFFF0B8), rgb(0xE6D6FF), rgb(0xC8F5E4), rgb(0xFFDFC8)};

struct Placement {
    Vec2 edge;
    Vec2 offset;  // of the middle of the tiles from that place on the screen
    float way_out;
};

Placement placement(Edge edge, Vec2 tray) {
    if (edge == Edge::Bottom) return {Anchor::kBottom, {0, tray.y / 2}, 300};
    if (edge == Edge::Left) return {Anchor::kLeft, {tray.x / 2, 0}, 250};
    return {Anchor::kRight, {-tray.x / 2, 60}, 300};
}

// Stretched by its middle to any size.
TexturePtr tray_picture(const Tone& tone) {
    return widget_picture({140, 140}, [=](Painter& p) {
        p.rounded_rect(-54, -54, 108, 108, 32).shadow(2, 13, with_alpha(kPlum, 0.35f)).stroke(kWhite, 10);
        p.fill(vertical(-20, 20, lighter(tone.light, 0.1f), glm::mix(tone.light, tone.mid, 0.45f)));
    });
}

TexturePtr tile_picture(const Tone& tone, Color tint) {
    // A whole pitch wide, which leaves 4.5 round the tile, just enough for the dark lip 4 below
    // it.
    return widget_picture(Vec2(kPitch), [=](Painter& p) {
        constexpr float kHalf = kTile / 2;
        p.rounded_rect(-kHalf, 4 - kHalf, kTile, kTile, 22).fill(with_alpha(tone.dark, 0.8f));
        p.rounded_rect(-kHalf, -kHalf, kTile, kTile, 22).fill(kWhite);
        p.rounded_rect(5 - kHalf, 5 - kHalf, kTile - 10, kTile - 10, 18);
        p.fill(radial({0, -4}, 5, 50, lighter(tint, 0.4f), richer(tint, 0.25f)));
    });
}

}  // namespace

SideBar add_side_bar(Object& canvas, const std::string& name, const std::vector<TexturePtr>& pictures,
                     const SideBarLook& look) {
    const int count = pictures.size();
    // Must come before the division below: an empty bottom bar would have no columns to divide by.
    if (count < 1 || count > kMostItems) throw EngineError("the side bar " + name + " needs one to eight items");
    const int columns = look.edge == Edge::Bottom ? count : count > kTallestColumn ? 2 : 1;
    // Five items at a side give 2 columns and 3 rows, a tray of 222 by 321.
    const int rows = (count + columns - 1) / columns;
    const Vec2 tray = Vec2(columns, rows) * kPitch + 2 * kPadding;
    const Placement place = placement(look.edge, tray);

    // Taking shown_at off here cancels the bar's own local position, so that at shown_at it sits
    // exactly in its place.
    Object& anchor = add_anchor(canvas, place.edge, place.offset - look.shown_at);
    SideBar bar{anchor.add_child(name, {.at = Vec3(look.shown_at + place.edge * place.way_out, 0)})};
    // Shifted by half the overhang, the tray puts all its extra length beyond the edge. The 32
    // makes up for the picture's margin of 16 a side.
    Image& ground = add_image(bar.object, "Tray", tray_picture(look.tone), place.edge * kOverhang / 2.f,
                              tray + glm::abs(place.edge) * kOverhang + 32.f);
    ground.border = Vec2(52);
    ground.takes_touches = true;

    for (int i = 0; i < count; ++i) {
        // A short last row is centred: the fifth of five tiles gets x 0, below pairs at -49.5 and
        // 49.5.
        const int row = i / columns, in_row = std::min(columns, count - row * columns);
        const Vec2 at = Vec2(i % columns - (in_row - 1) / 2.f, (rows - 1) / 2.f - row) * kPitch;
        const TexturePtr picture = tile_picture(look.tone, kTileTints[i % kTileTints.size()]);
        Image& tile = add_image(bar.object, name + std::to_string(i), picture, at);
        Image& image = add_image(tile.object(), "Picture", pictures[i], {}, Vec2(kTile - 10));
        bar.items.push_back({tile.object(), image, add_pointer_events(tile)});
    }
    return bar;
}

Object& add_lock_badge(const SideBarItem& item) {
    // Each call adds another badge.
    return add_image(item.object, "Lock", round_button_picture(Icon::Lock, kLilac, 38), {28, -28}).object();
}
