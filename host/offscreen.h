#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "host/draw_stats.h"

// Draws the current world as the window would, with no display. There is one at a time, and it may outlive worlds.
// Making one throws std::runtime_error if there is no GL.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    // Paints the textures and compiles the shaders of all that was built since the last call, hidden things too. The
    // window does this as part of loading a scene; without it, `draw` gets ready just what it needs.
    void prepare();
    // At the game's resolution. Returns when the GL work is done.
    void draw();

    // Of the picture drawn last.
    DrawStats stats() const;
    Pixels pixels() const;
    void save_png(const std::string& path) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
