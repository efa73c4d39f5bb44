// The kitchen itself: walls, floor, and a counter along the back wall.
#pragma once

#include "content/art/model.h"
#include "engine/core/object.h"

struct KitchenTheme {
    Tint wall = 0xFFE7AE;
    Tint tiles = 0x7FDDD0;
    Tint worktop = 0xF5BE7E;
    Tint cupboards = 0xFFA9C6;
    Tint floor = 0xBFE8FF;
    Tint curtains = 0xFF5F86;
    Tint shelves = 0xFF9DB5;
};

inline constexpr KitchenTheme kSunnyKitchen{};
inline constexpr KitchenTheme kBerryKitchen{0xFFD9E6, 0xB9A4F7, 0xFAD29C, 0x8FE4D6, 0xFFE7AE, 0x35AEF2, 0xFFD04D};
inline constexpr KitchenTheme kSkyKitchen{0xC9ECFF, 0xFFD66B, 0xF2B878, 0x8CCBFA, 0xFFD3DC, 0xFF9F2E, 0x7FDDD0};
inline constexpr KitchenTheme kMintKitchen{0xCFF5DC, 0xFFA9C0, 0xF8C88C, 0xFFDF85, 0xD9C9FF, 0x9D74F2, 0x7CD0FF};
inline constexpr KitchenTheme kLilacKitchen{0xE4D6FF, 0xFFB673, 0xF5C596, 0xB99AFF, 0xC8F5E4, 0x52C940, 0xFFB04D};
inline constexpr KitchenTheme kPeachKitchen{0xFFDCC2, 0x86CCF7, 0xEDB070, 0xFF8F85, 0xFFF0B8, 0x2FC8A5, 0x8EDB9C};

// All in the parent's coordinates. The walls are seen from inside only, so a camera may stand beyond them.
struct KitchenRoom {
    float left = -4, right = 4;                      // x of the side walls; the counter runs from one to the other
    float back = 1.2f;                               // z of the wall behind the counter
    float counter_front = -1;                        // z
    float front = -10;                               // z of the wall opposite
    float floor = -2, counter_top = 0, ceiling = 5;  // y
    // The size of tiles, planks, windows and shelves. 1 suits a bowl of radius 0.4 seen from two units away.
    float scale = 1;
    std::vector<Vec2> gaps;      // from x to x, in order: the cupboards leave room for an oven
    std::vector<float> windows;  // x of each; 1.4 times the scale wide
    std::vector<float> shelves;  // x of each; 1.0 times the scale wide
    KitchenTheme theme;

    // The oven in a gap can be as high as from the floor to here.
    float under_worktop() const { return counter_top - .12f * scale; }
};

Object& add_kitchen_room(Object& parent, const KitchenRoom& room);

// For hanging on other walls: their backs are on z = 0.
Model curtained_window(float width, Tint curtains);  // centred
Model jar_shelf(float width, Tint color);            // the board's top is on y = 0
