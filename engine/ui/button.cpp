#include "engine/ui/button.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"

namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kPaleAlpha = 0.45f;
constexpr float kFeedbackRate = 28;

}  // namespace

void Button::pointer_up(bool inside) {
    if (std::exchange(pressed_, false) && inside && interactable) on_click.run();
}

void Button::on_disabled() {
    pressed_ = false;
    drawn_scale_ = 1;
}

void Button::on_animate() {
    const float fraction = std::min(1.f, kFeedbackRate * real_frame_time());
    drawn_scale_ = glm::mix(drawn_scale_, pressed_ ? kPressedScale : 1, fraction);
    drawn_alpha_ = glm::mix(drawn_alpha_, interactable ? 1 : kPaleAlpha, fraction);
}

Button& add_button(Image& image) {
    image.takes_touches = true;
    return image.object().add<Button>();
}

PointerEvents& add_pointer_events(Image& image) {
    image.takes_touches = true;
    return image.object().add<PointerEvents>();
}
