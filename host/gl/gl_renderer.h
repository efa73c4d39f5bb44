#pragma once

#include <map>
#include <optional>

#include "host/draw_stats.h"
#include "host/gl/geometry.h"
#include "host/gl/gpu_cache.h"
#include "host/gl/gpu_texture.h"
#include "host/gl/shader.h"

// Draws frames with OpenGL ES 3.0. A context must be current for the whole of its life.
class GlRenderer {
public:
    GlRenderer();

    void draw(const Frame& frame);
    // The frame drawn last.
    const Surface& picture() const { return *picture_; }
    DrawStats stats() const { return stats_; }

private:
    GpuTexture& ready(const TexturePtr& texture);
    void draw_portrait(const Texture& texture, GpuTexture& copy);
    void draw_into_texture(const View& view);
    void draw_screen_views(const Frame& frame);
    void draw_view(const View& view, const Surface& surface);
    void issue(const Stage& stage, const Draw& draw);

    GpuCache<const Mesh, Geometry> meshes_;
    GpuCache<Texture, GpuTexture> textures_;
    std::map<ShaderFeatures, Shader> shaders_;
    Geometry loose_geometry_;
    std::optional<Surface> multisampled_;
    std::optional<Surface> picture_;
    DrawStats stats_;
};
