#pragma once

#include <memory>

struct SDL_Window;

// A window with a current OpenGL ES 3.0 context. Making one throws std::runtime_error, with a line fit to show the
// user, if there is no display or no GL.
class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    explicit GlWindow(Kind kind);

    SDL_Window* handle() const { return window_.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};
