#include "host/game_window.h"

#include <SDL.h>

#include <thread>

namespace {

constexpr glm::ivec2 kSmallestWindow{320, 180};
constexpr Color kBorder = rgb(0x6B2D5C);
// Where there is no vertical sync, this sets the pace. It is a little short of a 60 Hz frame, so as not to fight one.
constexpr std::chrono::milliseconds kShortestFrame{16};
// After a longer stall the game goes on from where it was, rather than racing to catch up.
constexpr double kLongestCatchUp = 0.2;

}  // namespace

GameWindow::GameWindow() {
    SDL_SetWindowMinimumSize(window_.handle(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or a touch screen would raise its keyboard
}

glm::ivec2 GameWindow::size_in_pixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.handle(), &size.x, &size.y);
    return size;
}

void GameWindow::run() {
    last_frame_ = WallClock::now();
    while (!world().quit_requested) {
        SDL_Event event;
        if (paused_) {
            if (SDL_WaitEvent(&event)) handle(event);
            continue;
        }
        std::this_thread::sleep_until(last_frame_ + kShortestFrame);
        while (SDL_PollEvent(&event)) handle(event);
        if (paused_) continue;

        const WallClock::time_point now = WallClock::now();
        catch_up(std::chrono::duration<double>(now - std::exchange(last_frame_, now)).count());
        // Loading takes no game time, so that a scene's opening moves are seen from their start.
        const WallClock::time_point before_loading = WallClock::now();
        if (presenter_.prepare()) last_frame_ += WallClock::now() - before_loading;
        present();
        world().display.may_sleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
}

void GameWindow::handle(const SDL_Event& event) {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.handle(), &size.x, &size.y);
    touches_.take(event, Letterbox(screen_size(), size));
    if (event.type == SDL_QUIT) quit_application();
    if (event.type == SDL_APP_WILLENTERBACKGROUND) set_paused(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) set_paused(false);
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: touches_.release_all(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: set_paused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: set_paused(false); break;
    }
}

void GameWindow::set_paused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    touches_.deliver(0);
    world().set_app_paused(paused);
    last_frame_ = WallClock::now();
}

void GameWindow::catch_up(double elapsed) {
    owed_ = std::min(owed_ + elapsed, kLongestCatchUp);
    const double step_length = world().clock.step_length;
    const int steps = owed_ / step_length;
    owed_ -= steps * step_length;
    touches_.deliver(steps * step_length);
    for (int i = 0; i < steps && !world().quit_requested; ++i) world().step();
}

void GameWindow::present() {
    presenter_.draw();
    const Letterbox letterbox(screen_size(), size_in_pixels());
    if (letterbox.size != letterbox.window_size) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(kBorder.r, kBorder.g, kBorder.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    presenter_.renderer().picture().copy_to_window(letterbox.corner, letterbox.size);
    SDL_GL_SwapWindow(window_.handle());
}
