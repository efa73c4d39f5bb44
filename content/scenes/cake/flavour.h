#pragma once

#include "content/art/tint.h"

// What the cake is made of on this visit.
struct Flavour {
    Tint melt;    // the pieces in the pan
    Tint batter;  // once whisked
    Tint sponge;  // once baked
};

inline constexpr Flavour kChocolateFlavour{0x8A4A2C, 0xB97A4E, 0x9A5632};
inline constexpr Flavour kCaramelFlavour{0xE0913A, 0xF7CB7E, 0xEBA953};
inline constexpr Flavour kCherryFlavour{0xEE4670, 0xFFB3C1, 0xF98BA0};
