/*
 * Paints the dot as a 64 by 64 texture on first use and hands out that same one from then on.
 */
#include "engine/render/soft_dot.h"

namespace {

constexpr int kSide = 64;
constexpr float kSolidCore = 0.25f;

Pixels paint_dot() {
    constexpr float kMiddle = (kSide - 1) / 2.f;
    Pixels pixels{kSide, kSide};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float radius = glm::length(Vec2(x, y) - kMiddle) / kMiddle;
            const auto cover = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(kSolidCore, 1.f, radius)));
            // White with premultiplied alpha has four equal bytes. In the corners the radius
            // passes 1, where smoothstep stays at 1.
            pixels.rgba.insert(pixels.rgba.end(), 4, cover);
        }
    }
    return pixels;
}

}  // namespace

const TexturePtr& soft_dot() {
    static const TexturePtr dot = Texture::painted(kSide, kSide, paint_dot);
    return dot;
}
