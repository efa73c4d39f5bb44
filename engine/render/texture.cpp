#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<std::weak_ptr<Texture>>& new_textures() {
    static std::vector<std::weak_ptr<Texture>> textures;
    return textures;
}

}  // namespace

TexturePtr Texture::make(Kind kind, int width, int height) {
    TexturePtr texture(new Texture(kind, std::max(width, 1), std::max(height, 1)));
    auto& list = new_textures();
    // With no renderer to take the list, this keeps it from growing for ever.
    if (list.size() == list.capacity()) std::erase_if(list, [](const auto& entry) { return entry.expired(); });
    list.push_back(texture);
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

Pixels Texture::pixels() const { return paint_ ? paint_() : live_pixels_; }

void Texture::set_pixels(Pixels pixels) {
    width_ = std::max(pixels.width, 1);
    height_ = std::max(pixels.height, 1);
    live_pixels_ = std::move(pixels);
    ++revision_;
}

std::vector<std::weak_ptr<Texture>> Texture::take_new() { return std::exchange(new_textures(), {}); }
