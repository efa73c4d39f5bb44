#pragma once

#include <GLES3/gl3.h>

#include <optional>

#include "host/gl/surface.h"

// A texture's picture on the GPU.
class GpuTexture {
public:
    GpuTexture();
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // Pixels that are missing or too few count as one transparent pixel.
    void load(Pixels pixels);
    // Makes the picture transparent and gives the surface that draws on it.
    Surface& make_surface(glm::ivec2 size, Surface::Kind kind);
    Surface* surface() { return surface_ ? &*surface_ : nullptr; }
    void make_mipmaps();
    void bind(int unit, bool repeats, bool full_size);

    // Says which state of a changing texture the picture shows.
    std::optional<std::uint64_t> version;

private:
    GLuint id_ = 0;
    bool has_mipmaps_ = false;
    GLint filter_ = 0;
    GLint wrap_ = 0;
    std::optional<Surface> surface_;
};
