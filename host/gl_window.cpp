#include "host/gl_window.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>
#include <string>

#include "engine/core/math.h"

namespace {

constexpr glm::ivec2 kPreferredSize{1280, 720};

[[noreturn]] void fail_with_reason(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool is_blind(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// A software rasteriser allocates and frees megabytes for every frame. If each lot goes back to the system, fetching it
// again more than doubles the time a frame takes.
void keep_freed_memory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
}

glm::ivec2 opening_size() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kPreferredSize;
    const Vec2 fit = Vec2(room.w, room.h) / Vec2(kPreferredSize);
    return Vec2(kPreferredSize) * std::min({fit.x, fit.y, 1.f});
}

// Video stays up for the rest of the process. A driver that is unloaded leaves its own allocations behind, and the leak
// checker would blame the game for them.
void start_video(GlWindow::Kind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    keep_freed_memory();
    if (kind == GlWindow::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");  // Wayland cannot be there, and trying it prints an error
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail_with_reason("there is no display to open a window on");
    if (kind == GlWindow::Kind::OnDisplay && is_blind(SDL_GetCurrentVideoDriver())) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    if (SDL_GL_LoadLibrary(nullptr) != 0) fail_with_reason("OpenGL ES 3.0 is not available");
}

SDL_Window* open_window(GlWindow::Kind kind) {
    start_video(kind);
    const bool shown = kind == GlWindow::Kind::OnDisplay;
    const glm::ivec2 size = shown ? opening_size() : glm::ivec2(16);
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow("Little Whisk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | flags);
    if (!window) fail_with_reason("cannot open a window with OpenGL ES 3.0");
    return window;
}

}  // namespace

GlWindow::GlWindow(Kind kind)
    : window_(open_window(kind), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail_with_reason("OpenGL ES 3.0 is not available");
}
