#pragma once

#include <optional>

#include "engine/core/random.h"
#include "tests/playtest/device.h"

// Touches the screen without knowing any recipe.
class Monkey {
public:
    explicit Monkey(Device& device) : device_(device), random_(device.options().seed * 104729 + 3) {}

    // Keeps its random touches off the buttons that pause the game or lead out of a level.
    bool stays_in_level = false;

    // One random tap, scribble, pinch or pause.
    void make_mischief();
    // Does what a hint hand is showing, or waits a moment if none is.
    void copy_the_hand();
    bool chance(float likelihood) { return random_.real() < likelihood; }

private:
    void wait(double seconds);
    Vec2 somewhere();
    template <class T>
    std::optional<Vec2> aim_at();
    void scribble(int fingers, int samples);
    // Presses at `path(0)`, follows it for that long, and lifts.
    void stroke(float seconds, const std::function<Vec2(float)>& path);

    Device& device_;
    Random random_;
};
