#pragma once

#include <deque>

#include "engine/core/world.h"
#include "engine/input/pointer.h"

struct TouchSample {
    enum class Kind { Down, Move, Up };

    double time = 0;  // on the clock of `real_time()`, never going back
    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 position{0};  // in pixels of the game's resolution, origin bottom left
};

// Turns the device's samples into what each step sees: `world().system<TouchScreen>().push(sample)`.
//
// Samples come slower than steps, so the steps run a moment behind them and glide from one to the next. A host whose
// events arrive in bunches gives them times spread over the steps that it is about to run.
class TouchScreen : public System {
public:
    static constexpr double kLag = 0.025;

    void push(const TouchSample& sample) { queue_.push_back(sample); }
    // Lifts every finger where it is: focus was lost or the touches were cancelled.
    void release_all();
    void advance();

    struct Pointer {
        Vec2 position{0};
        bool pressed = false, held = false, released = false;
    };
    const Pointer& pointer() const { return pointer_; }
    const std::vector<Touch>& touches() const { return touches_; }

private:
    // False when the sample has to wait for the next step.
    bool apply(const TouchSample& sample);
    void glide_toward_next_sample(Touch& touch, double now);
    Touch* find(int finger);

    std::deque<TouchSample> queue_;
    std::vector<Touch> touches_;
    Pointer pointer_;
    int pointer_finger_ = 0;
};
