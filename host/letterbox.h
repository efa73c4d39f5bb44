#pragma once

#include "engine/core/math.h"

// Where the game's picture lies in a window: as large as fits, in the middle, origin bottom left.
struct Letterbox {
    Letterbox(Vec2 picture, Vec2 window)
        : picture_size(picture),
          window_size(window),
          size(glm::round(picture * std::min(window.x / picture.x, window.y / picture.y))) {
        // The game rounds its width down, which must not leave a sliver of border.
        if (glm::all(glm::lessThan(window - size, Vec2(kSliver)))) size = window;
        corner = glm::floor((window - size) / 2.f);
    }

    // From a window point, origin top left. A point on the border or outside counts as the nearest of the picture.
    Vec2 to_picture(Vec2 point) const {
        const Vec2 share = (Vec2(point.x, window_size.y - point.y) - corner) / glm::max(size, 1.f);
        return glm::clamp(share, 0.f, 1.f) * picture_size;
    }

    static constexpr float kSliver = 5;

    Vec2 picture_size;
    Vec2 window_size;
    Vec2 size;
    Vec2 corner;
};
