// Soft sounds for touches that a thing's own rules answer with silence: a knob turned off, a spoon lowered, a jug
// lifted, a view zoomed. They play like any effect, only while effects are switched on.
#pragma once

#include <functional>

#include "engine/audio/audio_source.h"

// Sits on the touched object and plays as a press arrives. Touches reach every component of the object, disabled ones
// too, so it plays only if `takes` said, as the step before ended, that the thing would take the press: a refused one
// stays silent, and what the press itself changes cannot mislead it.
class TouchSound : public Component {
public:
    Ref<AudioSource> sound;
    std::function<bool()> takes;

private:
    void on_start() override { will_take_ = takes(); }
    void on_settled() override { will_take_ = takes(); }
    void on_press() override;

    bool will_take_ = false;
};

// Follows something that a drag turns without touching it, in degrees: it plays as the thing starts to move, and again
// each time it has gone on by `every`. Only what moves while `by_hand` holds is heard, not a tween's own turning.
class TurnSound : public Component {
public:
    Ref<AudioSource> sound;
    std::function<float()> degrees;
    std::function<bool()> by_hand;
    float every = 30;

private:
    void on_start() override { heard_at_ = last_ = degrees(); }
    void on_settled() override;

    float heard_at_ = 0, last_ = 0;
    double moved_at_ = -1;
};

// A source of its own on `host`, for a clip that only a touch starts.
AudioSource& add_soft_sound(Object& host, const AudioClipPtr& clip);
TouchSound& add_touch_sound(Object& touched, const AudioClipPtr& clip, std::function<bool()> takes);
TurnSound& add_turn_sound(Object& host, const AudioClipPtr& clip, std::function<float()> degrees,
                          std::function<bool()> by_hand, float every);
