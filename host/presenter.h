#pragma once

#include "host/gl/gl_renderer.h"

// Turns the current world into a picture.
class Presenter {
public:
    // Paints the textures and compiles the shaders of everything built since the last call. True if there were any.
    bool prepare();
    void draw();
    const GlRenderer& renderer() const { return renderer_; }

private:
    GlRenderer renderer_;
    bool has_drawn_ = false;
    bool usual_materials_ready_ = false;
};
