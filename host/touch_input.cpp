/*
 * Collects window events as samples in picture coordinates, without a time, until `deliver` stamps
 * them and pushes them to the world's touch screen in the order they came. The left mouse button
 * acts as one more finger, with an id of its own.
 */
#include "host/touch_input.h"

#include <SDL.h>

void TouchInput::take(const SDL_Event& event, const Letterbox& letterbox) {
    using Kind = TouchSample::Kind;
    const auto add = [&](Kind kind, int finger, Vec2 point) {
        samples_.push_back({.kind = kind, .finger = finger, .position = letterbox.to_picture(point)});
    };
    // SDL echoes fingers as the mouse and the mouse as a finger.
    const auto add_finger = [&](Kind kind) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        if (finger.touchId == SDL_MOUSE_TOUCHID) return;
        // SDL gives finger positions as fractions of the window, while the mouse's are already in
        // window units. The mask keeps the id within a non-negative int.
        add(kind, static_cast<int>(finger.fingerId & INT32_MAX), Vec2(finger.x, finger.y) * letterbox.window_size);
    };
    const auto add_button = [&](Kind kind) {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        add(kind, Touch::kMouse, {event.button.x, event.button.y});
    };
    switch (event.type) {
        case SDL_FINGERDOWN: add_finger(Kind::Down); break;
        case SDL_FINGERMOTION: add_finger(Kind::Move); break;
        case SDL_FINGERUP: add_finger(Kind::Up); break;
        case SDL_MOUSEBUTTONDOWN: add_button(Kind::Down); break;
        case SDL_MOUSEBUTTONUP: add_button(Kind::Up); break;
        case SDL_MOUSEMOTION:
            // A mouse that moves without its left button held makes no sample.
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK)) {
                add(Kind::Move, Touch::kMouse, {event.motion.x, event.motion.y});
            }
            break;
    }
}

void TouchInput::deliver(double seconds) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // Four samples over 0.02 s fall 0.005, 0.01, 0.015 and 0.02 s from now, so the last lands
        // at the very end of the step.
        samples_[i].time = real_time() + seconds * (i + 1) / samples_.size();
        world().system<TouchScreen>().push(samples_[i]);
    }
    samples_.clear();
}

void TouchInput::release_all() {
    // Samples still queued go first, all stamped with the present time; a Down delivered after the
    // release would leave its finger held.
    deliver(0);
    world().system<TouchScreen>().release_all();
}
