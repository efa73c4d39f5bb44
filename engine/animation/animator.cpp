/*
 * Steps one state's clip at a time, and each change of state goes through enter(), which rewinds
 * the playhead and sets the blend. States sit in a deque, so references to them survive later
 * additions.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"

Animator& Animator::add(Clip clip, std::string next) {
    states_.push_back({std::move(clip), std::move(next)});
    return *this;
}

Animator& Animator::on_trigger(std::string trigger, std::string state) {
    triggers_.emplace_back(std::move(trigger), std::move(state));
    return *this;
}

void Animator::set_trigger(std::string_view trigger) {
    std::string_view wanted = trigger;
    for (const auto& [name, state] : triggers_) {
        if (name == trigger) wanted = state;
    }
    for (size_t i = 0; i < states_.size(); ++i) {
        bool already_looping = i == current_ && states_[i].clip.loops;
        if (states_[i].clip.name == wanted && !already_looping) return enter(i, blend_time);
    }
}

void Animator::enter(size_t state, float blend) {
    current_ = state;
    playhead_.rewind();
    blend_left_ = blend;
    resting_ = false;
}

void Animator::on_disabled() {
    if (!object().is_active()) enter(0, 0);
}

void Animator::on_animate() {
    float step = frame_time();
    if (states_.empty() || resting_ || step <= 0) return;
    // Each step covers its share of what is left: a blend of 0.2 in steps of 0.05 gives weights
    // 1/4, 1/3, 1/2 and 1.
    float weight = blend_left_ > step ? step / blend_left_ : 1;
    blend_left_ -= step;
    const State& state = states_[current_];
    bool playing = playhead_.advance(state.clip, object(), step * speed, weight);
    // Only enter() puts the playhead back to 0 here, so a state chosen by an event is not
    // overridden by `next`.
    bool left_by_event = playhead_.time() == 0;
    if (playing || left_by_event) return;
    resting_ = weight == 1;
    if (!state.next.empty()) set_trigger(state.next);
}
