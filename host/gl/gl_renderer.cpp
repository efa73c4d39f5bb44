#include "host/gl/gl_renderer.h"

#include <algorithm>

namespace {

// Shows where no camera clears the screen.
constexpr Color kBareScreen = rgb(0x55C4FA);

void enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void fit(std::optional<Surface>& surface, glm::ivec2 size, Surface::Kind kind) {
    if (!surface || surface->size() != size) surface.emplace(size, kind);
}

void set_state(const Draw& draw) {
    const bool blended = draw.material.blend != Blend::Opaque;
    enable(GL_BLEND, blended);
    enable(GL_POLYGON_OFFSET_FILL, blended);
    enable(GL_DEPTH_TEST, !draw.on_top);
    glDepthMask(!blended);
    enable(GL_CULL_FACE, !draw.material.double_sided);
    glFrontFace(is_mirrored(draw.matrix) ? GL_CCW : GL_CW);
    enable(GL_SCISSOR_TEST, draw.scissor.has_value());
    if (draw.scissor) {
        const glm::ivec2 corner(glm::round(draw.scissor->min));
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(draw.scissor->max)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
}

}  // namespace

GlRenderer::GlRenderer() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -2);  // what is blended wins over the solid surface it lies on
    glDisable(GL_DITHER);
}

void GlRenderer::draw(const Frame& frame) {
    meshes_.drop_dead();
    textures_.drop_dead();
    stats_ = {};
    fit(picture_, frame.size, Surface::Kind::Flat);
    for (const View& view : frame.texture_views) draw_into_texture(view);
    draw_screen_views(frame);
    draw_view(frame.overlay, *picture_);
}

GpuTexture& GlRenderer::ready(const TexturePtr& texture) {
    auto [copy, is_new] = textures_.obtain(texture);
    switch (texture->kind()) {
        case Texture::Kind::Painted:
            if (!is_new) break;
            copy.load(texture->pixels());
            if (texture->mipmaps) copy.make_mipmaps();
            break;
        case Texture::Kind::Portrait:
            if (is_new) draw_portrait(*texture, copy);
            break;
        case Texture::Kind::RenderTarget:
            if (is_new) copy.make_surface(texture->size(), Surface::Kind::WithDepth);
            break;
        case Texture::Kind::Live:
            if (copy.version != texture->revision()) copy.load(texture->pixels());
            copy.version = texture->revision();
            break;
    }
    return copy;
}

void GlRenderer::draw_portrait(const Texture& texture, GpuTexture& copy) {
    const DrawStats frame_stats = stats_;  // a portrait is made once, like a painting, and is no part of the frame
    const Surface& result = copy.make_surface(texture.size(), Surface::Kind::Flat);
    const Surface multisampled(texture.size(), Surface::Kind::Multisampled);
    draw_view(portrait_view(texture.compose_portrait(), texture.size().x / texture.size().y), multisampled);
    multisampled.copy_to(result);
    if (texture.mipmaps) copy.make_mipmaps();
    stats_ = frame_stats;
}

void GlRenderer::draw_into_texture(const View& view) {
    GpuTexture& copy = ready(view.target);
    const std::uint64_t fingerprint = view.fingerprint();
    if (!copy.surface() || copy.version == fingerprint) return;
    copy.version = fingerprint;
    draw_view(view, *copy.surface());
}

void GlRenderer::draw_screen_views(const Frame& frame) {
    // Multisampling is most of a frame's cost, and a screen of widgets alone has no use for it.
    const bool has_edges = std::ranges::any_of(frame.screen_views, [](const View& view) { return !view.draws.empty(); });
    if (has_edges) fit(multisampled_, frame.size, Surface::Kind::Multisampled);
    const Surface& surface = has_edges ? *multisampled_ : *picture_;
    if (frame.screen_views.empty() || !frame.screen_views.front().background) surface.clear(kBareScreen);
    for (const View& view : frame.screen_views) draw_view(view, surface);
    if (has_edges) surface.copy_to(*picture_);
}

void GlRenderer::draw_view(const View& view, const Surface& surface) {
    // Getting a portrait ready draws another view, so that comes before anything is bound.
    for (const Draw& draw : view.draws) {
        if (draw.material.texture) ready(draw.material.texture);
        if (draw.material.mask) ready(draw.material.mask);
    }
    surface.bind();
    if (view.background) surface.clear(*view.background);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!view.indices.empty()) loose_geometry_.load(view);
    const Stage stage(view);
    for (const Draw& draw : view.draws) issue(stage, draw);
    // Clears and copies heed these two.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void GlRenderer::issue(const Stage& stage, const Draw& draw) {
    const Material& material = draw.material;
    const ShaderFeatures features(material);
    shaders_.try_emplace(features, features).first->second.use(stage, draw);
    if (material.texture) ready(material.texture).bind(Shader::kPictureUnit, material.texture->repeats, draw.full_size);
    if (material.mask) ready(material.mask).bind(Shader::kMaskUnit, material.mask->repeats, draw.full_size);
    set_state(draw);
    if (draw.mesh) {
        auto [geometry, is_new] = meshes_.obtain(draw.mesh);
        if (is_new) geometry.load(*draw.mesh);
        geometry.draw(0, draw.index_count);
    } else {
        loose_geometry_.draw(draw.first_index, draw.index_count);
    }
    ++stats_.draw_calls;
    stats_.triangles += draw.index_count / 3;
}
