#pragma once

#include <chrono>

#include "host/gl_window.h"
#include "host/presenter.h"
#include "host/touch_input.h"

// The window that stands for the device's screen. Making one throws std::runtime_error if there is no display or no GL.
class GameWindow {
public:
    GameWindow();

    glm::ivec2 size_in_pixels() const;
    // Steps and draws the current world until the game quits or the window is closed.
    void run();

private:
    using WallClock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void set_paused(bool paused);
    void catch_up(double elapsed);
    void present();

    GlWindow window_{GlWindow::Kind::OnDisplay};
    Presenter presenter_;
    TouchInput touches_;
    bool paused_ = false;
    double owed_ = 0;  // seconds that the steps are behind real time
    WallClock::time_point last_frame_;
};
