/*
 * Creates textures of four kinds and runs their stored functions on demand. A result that
 * `work_ahead` leaves behind is handed out by the next `pixels` or `compose_portrait`, and the
 * call after that works afresh.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/render/newcomers.h"

TexturePtr Texture::make(Kind kind, int width, int height) {
    TexturePtr texture(new Texture(kind, std::max(width, 1), std::max(height, 1)));
    Newcomers<Texture>::add(texture);
    return texture;
}

TexturePtr Texture::painted(int width, int height, std::function<Pixels()> paint) {
    TexturePtr texture = make(Kind::Painted, width, height);
    texture->paint_ = std::move(paint);
    return texture;
}

TexturePtr Texture::portrait(int width, int height, std::function<Portrait()> compose) {
    TexturePtr texture = make(Kind::Portrait, width, height);
    texture->compose_ = std::move(compose);
    return texture;
}

TexturePtr Texture::render_target(int width, int height) { return make(Kind::RenderTarget, width, height); }

TexturePtr Texture::live(int width, int height) { return make(Kind::Live, width, height); }

Pixels Texture::pixels() {
    // The exchange empties the slot, so that work done ahead is used once.
    if (painted_ahead_) return *std::exchange(painted_ahead_, std::nullopt);
    return paint_ ? paint_() : live_pixels_;
}

Portrait Texture::compose_portrait() {
    return composed_ahead_ ? *std::exchange(composed_ahead_, std::nullopt) : compose_();
}

void Texture::work_ahead() {
    if (paint_) painted_ahead_ = paint_();
    if (compose_) composed_ahead_ = compose_();
}

void Texture::set_pixels(Pixels pixels) {
    // The nominal size is at least 1 by 1, even for empty pixels, which are themselves stored as
    // given.
    width_ = std::max(pixels.width, 1);
    height_ = std::max(pixels.height, 1);
    live_pixels_ = std::move(pixels);
    ++revision_;
}
