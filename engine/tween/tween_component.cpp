#include "engine/tween/tween_component.h"

#include <algorithm>

#include "engine/core/clock.h"

void TweenComponent::play_forward() {
    direction_ = 1;
    enable();
}

void TweenComponent::play_reverse() {
    direction_ = -1;
    enable();
}

void TweenComponent::rewind() {
    progress_ = direction_ > 0 ? 0 : 1;
    waited_ = 0;
    apply(direction_ > 0 ? from : to);
}

void TweenComponent::on_animate() {
    float step = real_time ? real_frame_time() : frame_time();
    if (step <= 0) return;
    if (waited_ < delay - kTimeSlack) {
        waited_ += step;
        return;
    }
    progress_ += direction_ * step / std::max<double>(duration, step);
    bool at_end = direction_ > 0 ? progress_ >= 1 - kTimeSlack : progress_ <= kTimeSlack;
    if (at_end && loop == Loop::Repeat) {
        progress_ -= direction_;
        lap_ended();
    } else if (at_end) {
        progress_ = direction_ > 0 ? 1 : 0;
        if (loop == Loop::PingPong) direction_ = -direction_;
    }
    apply(glm::mix(from, to, eased(ease, static_cast<float>(progress_))));
    if (at_end && loop == Loop::Once) {
        waited_ = 0;
        disable();
        on_finished.run();
    }
}

void RotationTween::apply(Vec3 value) {
    object().set_local_angles(additive ? object().local_angles() + value - applied_ : value);
    applied_ = value;
}

RotationTween& add_spin(Object& object, Vec3 degrees, float duration) {
    auto& spin = object.add<RotationTween>();
    spin.to = degrees;
    spin.duration = duration;
    spin.loop = Loop::Repeat;
    spin.additive = true;
    return spin;
}
