#pragma once

#include <deque>

#include "engine/animation/clip.h"

// A set of states, each a clip. It plays while enabled, beginning with the first state added; while disabled it holds
// its place and writes nothing. Hiding its object takes it back to the beginning.
class Animator : public Component {
public:
    float blend_time = 0.2f;  // how long poses take to pass from one state to the next
    float speed = 1;

    // A state that ends goes on to the state named `next`; without one it stays on its last pose and writes no more.
    Animator& add(Clip clip, std::string next = "");
    // Lets a trigger lead to a state. Every state already answers to its own name.
    Animator& on_trigger(std::string trigger, std::string state);
    // A trigger that leads nowhere has no effect.
    void set_trigger(std::string_view trigger);
    const std::string& state() const { return states_.at(current_).clip.name; }

private:
    struct State {
        Clip clip;
        std::string next;
    };

    void on_disabled() override;
    void on_animate() override;
    void enter(size_t state, float blend);

    std::deque<State> states_;
    std::vector<std::pair<std::string, std::string>> triggers_;
    size_t current_ = 0;
    Playhead playhead_;
    float blend_left_ = 0;
    bool resting_ = false;
};
