#pragma once

#include <array>
#include <optional>

#include "engine/render/texture.h"

// In screen pixels, origin bottom left.
struct ScissorRect {
    Vec2 min{0};
    Vec2 max{0};

    bool operator==(const ScissorRect&) const = default;
};

// One piece of the interface. Quads are drawn in order, over everything the cameras drew, whichever way they wind.
// Neighbours with the same texture and scissor share a draw call.
struct OverlayQuad {
    TexturePtr texture;  // empty for a plain colour
    // Screen pixels, origin bottom left, going round: bottom left, bottom right, top right, top left. Repeat a corner
    // for a triangle.
    std::array<Vec2, 4> corners{};
    std::array<Vec2, 4> uvs{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    Color color{1};
    std::optional<ScissorRect> scissor;
};
