/*
 * Turns a frame into GL draw calls: first the views that render into textures, then the screen's
 * views, which may sample those textures, then the overlay, all but the first ending in picture_.
 * For each view, draw_view readies the textures, binds the surface and issues the draws, each with
 * a shader chosen by its material's features. GPU copies are made on first use and freed by
 * drop_dead once their source is gone. The prepare functions take the same path ahead of time on a
 * tiny surface.
 */
#include "host/gl/gl_renderer.h"

#include <algorithm>

namespace {

constexpr glm::ivec2 kRehearsalSize{8};
// Shows where no camera clears the screen.
constexpr Color kBareScreen = rgb(0x55C4FA);

void enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// Only the size is compared, so each optional must be asked for the same kind every time.
void fit(std::optional<Surface>& surface, glm::ivec2 size, Surface::Kind kind) {
    if (!surface || surface->size() != size) surface.emplace(size, kind);
}

void set_state(const Draw& draw) {
    const bool blended = draw.material.blend != Blend::Opaque;
    enable(GL_BLEND, blended);
    enable(GL_POLYGON_OFFSET_FILL, blended);
    // Blended draws are tested against depth but do not write it, so they cannot hide what is
    // drawn behind them later.
    glDepthMask(!blended);
    enable(GL_CULL_FACE, !draw.material.double_sided);
    // A mirroring matrix reverses the winding of the triangles; without the switch, culling would
    // drop the side that faces the camera.
    glFrontFace(is_mirrored(draw.matrix) ? GL_CCW : GL_CW);
    enable(GL_SCISSOR_TEST, draw.scissor.has_value());
    if (draw.scissor) {
        const glm::ivec2 corner(glm::round(draw.scissor->min));
        // Both corners are rounded, rather than a corner and a size, so neighbouring boxes meet
        // without a gap: 10.4 to 20.6 gives corner 10 and size 11, and a box starting at 20.6
        // begins at 21. GL rejects a negative size, hence the floor of 0.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(draw.scissor->max)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
}

TexturePtr white_texture() {
    return Texture::painted(2, 2, [] { return Pixels{2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 255)}; });
}

// Drawing a triangle with a material is the only way to have a driver compile all that it needs for it.
View rehearsal(const std::vector<Material>& materials) {
    View view{.vertices = {{{{0, 0, 0}}}, {{{0, 1, 0}}}, {{{1, 0, 0}}}}, .indices = {0, 1, 2}};
    for (Material material : materials) {
        if (material.shading == Shading::Glass) material.blend = Blend::Alpha;
        view.draws.push_back({.material = material, .index_count = 3});
    }
    return view;
}

}  // namespace

GlRenderer::GlRenderer() : white_(white_texture()) {
    // The source factor is one, so colours must reach blending already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -2);  // what is blended wins over the solid surface it lies on
    glDisable(GL_DITHER);
}

void GlRenderer::prepare(const std::vector<Material>& materials) {
    if (materials.empty()) return;
    const Surface multisampled(kRehearsalSize, Surface::Kind::Multisampled);
    draw_view(rehearsal(materials), multisampled);
    multisampled.copy_to(Surface(kRehearsalSize, Surface::Kind::Flat));
}

void GlRenderer::prepare_usual_materials() {
    const Material picture{.shading = Shading::Unlit, .blend = Blend::Alpha};
    prepare({{},
             {.texture = white_},
             {.blend = Blend::Alpha},
             {.shading = Shading::Matte},
             {.shading = Shading::Glass},
             picture});
    // Render targets use this kind of surface, so the picture material is rehearsed on it as well
    // as on the multisampled one.
    draw_view(rehearsal({picture}), Surface(kRehearsalSize, Surface::Kind::WithDepth));
}

void GlRenderer::drop_dead() {
    meshes_.drop_dead();
    textures_.drop_dead();
}

void GlRenderer::draw(const Frame& frame) {
    drop_dead();
    // Also discards what the prepare functions have counted.
    stats_ = {};
    fit(picture_, frame.size, Surface::Kind::Flat);
    for (const View& view : frame.texture_views) draw_into_texture(view);
    draw_screen_views(frame);
    draw_view(frame.overlay, *picture_);
}

// Painted textures and portraits are filled once and render targets start out blank, while a live
// texture is loaded whenever its revision differs from the stored version. That version is empty
// in a new copy, so the first load always happens.
GpuTexture& GlRenderer::ready(const TexturePtr& texture) {
    auto [copy, is_new] = textures_.obtain(texture);
    switch (texture->kind()) {
        case Texture::Kind::Painted:
            if (is_new) copy.load(texture->pixels(), texture->repeats);
            break;
        case Texture::Kind::Portrait:
            if (is_new) draw_portrait(*texture, copy);
            break;
        case Texture::Kind::RenderTarget:
            if (is_new) copy.make_target(texture->size(), texture->repeats);
            break;
        case Texture::Kind::Live:
            if (copy.version != texture->revision()) copy.load(texture->pixels(), texture->repeats);
            copy.version = texture->revision();
            break;
    }
    return copy;
}

void GlRenderer::draw_portrait(Texture& texture, GpuTexture& copy) {
    const DrawStats frame_stats = stats_;  // a portrait is made once, like a painting, and is no part of the frame
    const Surface multisampled(texture.size(), Surface::Kind::Multisampled);
    draw_view(portrait_view(texture.compose_portrait(), texture.size().x / texture.size().y), multisampled);
    copy.load(multisampled);
    stats_ = frame_stats;
}

void GlRenderer::draw_into_texture(const View& view) {
    GpuTexture& copy = ready(view.target);
    // Only a render target has a surface, so a view aimed at another kind of texture is skipped.
    if (!copy.surface()) return;
    // Stamps pile up in thousands, so a view that only adds to the last one draws just what it adds.
    const std::uint32_t count = view.index_count();
    // With 300 indices drawn last time and 360 now, a matching fingerprint for 300 means that just
    // the last 60 are drawn. Otherwise the view is drawn from index 0. A new copy has no version,
    // so it never matches.
    const bool carries_on = copy.version == view.fingerprint(copy.indices_drawn);
    if (carries_on && count == copy.indices_drawn) return;
    draw_view(view, *copy.surface(), carries_on ? copy.indices_drawn : 0);
    copy.version = view.fingerprint(count);
    copy.indices_drawn = count;
}

void GlRenderer::draw_screen_views(const Frame& frame) {
    // Multisampling is most of a frame's cost, and a screen of widgets alone has no use for it.
    const bool has_edges =
        std::ranges::any_of(frame.screen_views, [](const View& view) { return !view.draws.empty(); });
    if (has_edges) fit(multisampled_, frame.size, Surface::Kind::Multisampled);
    const Surface& surface = has_edges ? *multisampled_ : *picture_;
    // A first view with a background does this clearing itself in draw_view.
    if (frame.screen_views.empty() || !frame.screen_views.front().background) surface.clear(kBareScreen);
    for (const View& view : frame.screen_views) draw_view(view, surface);
    if (has_edges) surface.copy_to(*picture_);
}

void GlRenderer::draw_view(const View& view, const Surface& surface, std::uint32_t indices_drawn) {
    // Getting a portrait ready draws another view, so that comes before anything is bound.
    for (const Draw& draw : view.draws) {
        ready(draw.material.texture ? draw.material.texture : white_);
        if (draw.material.mask) ready(draw.material.mask);
    }
    surface.bind();
    if (indices_drawn == 0) {
        if (view.background) surface.clear(*view.background);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (!view.indices.empty()) loose_geometry_.load(view);
    const Stage stage(view);
    for (const Draw& draw : view.draws) {
        // With 9 indices already drawn and draws of 6 and 9, the first is skipped whole, and the
        // second skips 3 and issues its last 6.
        const std::uint32_t skipped = std::min(indices_drawn, draw.index_count);
        indices_drawn -= skipped;
        if (skipped < draw.index_count) issue(stage, draw, skipped);
    }
    // Clears and copies heed these two.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// Calls ready again, but draw_view has already made the copy, so no portrait is drawn in the
// middle of another view.
Vec2 GlRenderer::bind(const TexturePtr& texture, int unit) {
    const GpuTexture& copy = ready(texture);
    copy.bind(unit);
    return copy.uv_scale();
}

void GlRenderer::issue(const Stage& stage, const Draw& draw, std::uint32_t skipped) {
    const Material& material = draw.material;
    const ShaderFeatures features(material);
    const Vec2 picture_scale = bind(material.texture ? material.texture : white_, Shader::kPictureUnit);
    const Vec2 mask_scale = material.mask ? bind(material.mask, Shader::kMaskUnit) : Vec2(1);
    // The shader is built only when this set of features is new; later draws find it in the map.
    shaders_.try_emplace(features, features).first->second.use(stage, draw, picture_scale, mask_scale);
    set_state(draw);
    const std::uint32_t count = draw.index_count - skipped;
    if (draw.mesh) {
        auto [geometry, is_new] = meshes_.obtain(draw.mesh);
        // A mesh is uploaded once, so changes made to the same object afterwards do not reach the
        // GPU.
        if (is_new) geometry.load(*draw.mesh);
        geometry.draw(skipped, count);
    } else {
        // Loose draws share one index buffer and need their own start added; a mesh has its buffer
        // to itself.
        loose_geometry_.draw(draw.first_index + skipped, count);
    }
    ++stats_.draw_calls;
    stats_.triangles += count / 3;
}
