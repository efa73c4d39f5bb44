#pragma once

#include <concepts>

#include "content/art/palette.h"

// A colour argument that may be written as 0xRRGGBB or as a Color.
struct Tint : Color {
    constexpr Tint() : Color(1) {}
    constexpr Tint(std::integral auto hex) : Color(rgb(hex)) {}
    constexpr Tint(Color color) : Color(color) {}

    Tint towards(Tint other, float amount) const { return glm::mix(Color(*this), Color(other), amount); }
    Tint paler(float amount) const { return lighter(*this, amount); }
    Tint deeper(float amount) const { return richer(*this, amount); }
};
