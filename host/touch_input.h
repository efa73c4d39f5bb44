#pragma once

#include "engine/input/touch_screen.h"
#include "host/letterbox.h"

union SDL_Event;

// Turns the window's mouse and finger events into the world's touches.
class TouchInput {
public:
    // Any other kind of event is ignored.
    void take(const SDL_Event& event, const Letterbox& letterbox);
    // Hands over what was taken, spread evenly over the seconds that the world is about to run.
    void deliver(double seconds);
    void release_all();

private:
    std::vector<TouchSample> samples_;
};
