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
    void load(Pixels pixels, bool repeats);
    void load(const Surface& source);
    // Makes the picture transparent and gives it a surface.
    void make_target(glm::ivec2 size, bool repeats);
    const Surface* surface() const { return surface_ ? &*surface_ : nullptr; }

    void bind(int unit) const;
    // Where the picture's top right corner is: it may be stored with a margin.
    Vec2 uv_scale() const { return uv_scale_; }

    // What a changing texture holds: a live one's revision, or the fingerprint of a target's view and its index count.
    std::optional<std::uint64_t> version;
    std::uint32_t indices_drawn = 0;

private:
    void store(glm::ivec2 size, const void* rgba, bool repeats, GLint shrinking);

    GLuint id_ = 0;
    Vec2 uv_scale_{1};
    std::optional<Surface> surface_;
};
