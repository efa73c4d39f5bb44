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

SDL_Window* open_window(GlWindow::Kind kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const bool shown = kind == GlWindow::Kind::OnDisplay;
    const glm::ivec2 size = shown ? opening_size() : glm::ivec2(16);
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow("Little Whisk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | flags);
    if (!window) fail_with_reason("cannot open a window with OpenGL ES 3.0");
    return window;
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    keep_freed_memory();
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail_with_reason("there is no display to open a window on");
    if (kind == Kind::OnDisplay && is_blind(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Kind kind)
    : video_(kind),
      window_(open_window(kind), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail_with_reason("OpenGL ES 3.0 is not available");
}
