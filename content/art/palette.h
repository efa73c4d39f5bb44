// The game's colours. Outlines and shadows are plum or brown, never black or grey.
#pragma once

#include <array>

#include "engine/core/math.h"

// One hue in three strengths: the lit side, the body and the lip or outline.
struct Tone {
    Color light, mid, dark;
};

namespace palette {

inline constexpr Tone kPink{rgb(0xFF9DBE), rgb(0xFF5C93), rgb(0xD23A74)};
inline constexpr Tone kBlue{rgb(0x7EDCFF), rgb(0x35AEF2), rgb(0x2482CC)};
inline constexpr Tone kGreen{rgb(0xA8F06B), rgb(0x52C940), rgb(0x359A36)};
inline constexpr Tone kOrange{rgb(0xFFD460), rgb(0xFF9F2E), rgb(0xDD731C)};
inline constexpr Tone kLilac{rgb(0xCDB0FF), rgb(0x9D74F2), rgb(0x744CCB)};
inline constexpr Tone kMint{rgb(0x7FE8CC), rgb(0x2FC8A5), rgb(0x1C9A82)};
inline constexpr Tone kRed{rgb(0xFF9C8F), rgb(0xFA5550), rgb(0xCB3340)};
inline constexpr Tone kGold{rgb(0xFFF27A), rgb(0xFFBE2E), rgb(0xF59A1E)};

inline constexpr Color kWhite = rgb(0xFFFFFF);
inline constexpr Color kCream = rgb(0xFFF9F4);
inline constexpr Color kPlum = rgb(0x6B2D5C);  // shadows
inline constexpr Color kInk = rgb(0x5A2A3A);   // eyes and mouths
inline constexpr Color kCheek = rgb(0xFF6F91);
inline constexpr Color kSky = rgb(0x55C4FA);

// Sprinkles, bunting and confetti.
inline constexpr std::array<Color, 7> kCandy{rgb(0xFF5C8A), rgb(0xFFD23F), rgb(0x4CC9F0), rgb(0x7ADB6A),
                                             rgb(0xB48CFF), rgb(0xFF9A4D), rgb(0xFFFFFF)};

}  // namespace palette

constexpr Color with_alpha(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }
inline Color lighter(Color color, float amount) { return glm::mix(color, Color(1, 1, 1, color.a), amount); }
// Multiplies the colour by itself, so that it gets richer rather than greyer.
inline Color richer(Color color, float amount) {
    return glm::mix(color, Color(Vec3(color) * Vec3(color) * 0.9f, color.a), amount);
}
