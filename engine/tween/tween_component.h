#pragma once

#include "engine/core/event_list.h"
#include "engine/tween/tween.h"

// A tween set up in the scene. It plays while enabled and holds its place while disabled. After a single play it
// disables itself and runs `on_finished`.
class TweenComponent : public Component {
public:
    Vec3 from{0}, to{0};
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Loop loop = Loop::Once;
    bool real_time = false;
    EventList<> on_finished;

    // Both go on from the present place.
    void play_forward();
    void play_reverse();
    // Back to where the present direction starts.
    void rewind();

private:
    virtual void apply(Vec3 value) = 0;
    virtual void lap_ended() {}
    void on_animate() override;

    double progress_ = 0;
    int direction_ = 1;
    float waited_ = 0;
};

class PositionTween : public TweenComponent {
    void apply(Vec3 value) override { object().set_local_position(value); }
};

class ScaleTween : public TweenComponent {
    void apply(Vec3 value) override { object().set_local_scale(value); }
};

class RotationTween : public TweenComponent {
public:
    // Adds its turning to whatever rotation the object has, so that it goes on smoothly after a turn by hand.
    bool additive = false;

private:
    void apply(Vec3 value) override;
    void on_created() override { applied_ = from; }
    void lap_ended() override { applied_ -= to - from; }

    Vec3 applied_{0};
};

// Turns the object for ever, by `degrees` every `duration` seconds.
RotationTween& add_spin(Object& object, Vec3 degrees, float duration);
