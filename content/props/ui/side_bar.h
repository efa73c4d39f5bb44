// A tray of up to eight things to pick, all in view at once.
#pragma once

#include "content/art/palette.h"
#include "engine/ui/button.h"

struct SideBarLook {
    // From its place, a right bar is off screen 300 to the right, a left one 250 to the left and a bottom one 200 down.
    // Each may overshoot its place by 100. They leave the bottom corners (a bottom bar: the top ones) to buttons, and
    // the top left one to the pause button.
    enum class Edge { Right, Left, Bottom };

    Edge edge = Edge::Right;
    Vec2 shown_at{0};  // the local position at which its component shows it
    Tone tone = palette::kPink;
};

struct SideBarItem {
    Object& object;  // the tile, named after the bar and its index: "Fruit0"
    Image& image;    // the thing's own picture; the tile stays, and takes the touches, while it is disabled
    PointerEvents& events;
};

struct SideBar {
    Object& object;  // starts off screen
    std::vector<SideBarItem> items;
};

// The pictures are square; a portrait of 160 pixels is ample.
SideBar add_side_bar(Object& canvas, const std::string& name, const std::vector<TexturePtr>& pictures,
                     const SideBarLook& look = {});
// A padlock on the tile's corner.
Object& add_lock_badge(const SideBarItem& item);
