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

    // Painting a texture or compiling a shader takes longer than a frame. These do it ahead of the first use.
    void prepare(const TexturePtr& texture) { ready(texture); }
    void prepare(const std::vector<Material>& materials);
    // For the materials that turn up only in the middle of play.
    void prepare_usual_materials();
    // Frees the copies of the meshes and textures that are gone.
    void drop_dead();

    void draw(const Frame& frame);
    // The frame drawn last.
    const Surface& picture() const { return picture_.value(); }
    DrawStats stats() const { return stats_; }

private:
    GpuTexture& ready(const TexturePtr& texture);
    void draw_portrait(Texture& texture, GpuTexture& copy);
    void draw_into_texture(const View& view);
    void draw_screen_views(const Frame& frame);
    // With indices already drawn, it carries on from them instead of clearing the surface.
    void draw_view(const View& view, const Surface& surface, std::uint32_t indices_drawn = 0);
    Vec2 bind(const TexturePtr& texture, int unit);
    void issue(const Stage& stage, const Draw& draw, std::uint32_t skipped);

    GpuCache<const Mesh, Geometry> meshes_;
    GpuCache<Texture, GpuTexture> textures_;
    std::map<ShaderFeatures, Shader> shaders_;
    TexturePtr white_;
    Geometry loose_geometry_;
    std::optional<Surface> multisampled_;
    std::optional<Surface> picture_;
    DrawStats stats_;
};
