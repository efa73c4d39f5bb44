/*
 * Places a widget's corners on the screen, applies the tint and clip handed down to it, and works
 * out fades from the clock whenever the alpha is asked for.
 */
#include "engine/ui/widget.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"

void WidgetSurface::quad(const TexturePtr& texture, Color color, const std::array<Vec2, 4>& corners,
                         const std::array<Vec2, 4>& uvs) {
    OverlayQuad quad{.texture = texture, .uvs = uvs, .color = color * tint_, .scissor = scissor_};
    Vec2 low(INFINITY), high(-INFINITY);
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = transform_point(to_screen_, Vec3(corners[i], 0));
        low = glm::min(low, quad.corners[i]);
        high = glm::max(high, quad.corners[i]);
    }
    // The overlap of the quad's bounds with the screen: one spanning -50 to -10 gives a negative
    // width and is dropped.
    const Vec2 seen = glm::min(high, screen_size()) - glm::max(low, Vec2(0));
    if (quad.color.a > 0 && seen.x > 0 && seen.y > 0) quads_.push_back(std::move(quad));
}

void WidgetSurface::rect(const TexturePtr& texture, Color color, Vec2 min, Vec2 max, Vec2 uv_min, Vec2 uv_max) {
    quad(texture, color, {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)},
         {uv_min, Vec2(uv_max.x, uv_min.y), uv_max, Vec2(uv_min.x, uv_max.y)});
}

void WidgetSurface::cover_screen(const TexturePtr& texture, Color color) {
    // The corners are already in pixels, hence the identity matrix.
    WidgetSurface(quads_, Mat4(1), tint_, scissor_).rect(texture, color, {0, 0}, screen_size());
}

void Widget::cross_fade_alpha(float target, float seconds) {
    // Starting from the present alpha keeps a fade that interrupts another from jumping.
    fade_from_ = fade_alpha();
    fade_to_ = target;
    fade_seconds_ = seconds;
    fade_began_ = real_time();
}

float Widget::fade_alpha() const {
    const double passed = real_time() - fade_began_;
    // Also catches a fade of 0 seconds before the division below.
    if (passed + kTimeSlack >= fade_seconds_) return fade_to_;
    return glm::mix(fade_from_, fade_to_, float(passed / fade_seconds_));
}
