#include "host/gl/gpu_texture.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// A software rasteriser compiles a shader again, taking several frames' time, when a side of its texture changes from
// being a power of two to not being one. A margin puts all pictures that do not repeat in the same class.
glm::ivec2 with_margin(glm::ivec2 size) {
    const auto side = [](unsigned n) { return std::has_single_bit(n) ? std::max(n + 1 + (n - 1) / 16, 3u) : n; };
    return {side(size.x), side(size.y)};
}

// The pixels bottom row first, with their top and right edges drawn out to `size`.
std::vector<std::uint32_t> lay_out(const Pixels& pixels, glm::ivec2 size) {
    std::vector<std::uint32_t> words(size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
        std::uint32_t* row = &words[y * size.x];
        std::memcpy(row, &pixels.rgba[4 * pixels.width * std::max(pixels.height - 1 - y, 0)], 4 * pixels.width);
        std::fill(row + pixels.width, row + size.x, row[pixels.width - 1]);
    }
    return words;
}

}  // namespace

GpuTexture::GpuTexture() { glGenTextures(1, &id_); }

GpuTexture::~GpuTexture() { glDeleteTextures(1, &id_); }

void GpuTexture::store(glm::ivec2 size, const void* rgba, bool repeats) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void GpuTexture::make_mipmaps() const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::load(Pixels pixels, bool repeats) {
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() < 4u * pixels.width * pixels.height) {
        pixels = {1, 1, {0, 0, 0, 0}};
    }
    const glm::ivec2 size(pixels.width, pixels.height);
    const glm::ivec2 stored = repeats ? size : with_margin(size);
    uv_scale_ = Vec2(size) / Vec2(stored);
    store(stored, lay_out(pixels, stored).data(), repeats);
    make_mipmaps();
}

void GpuTexture::load(const Surface& source) {
    const Surface averaged(source.size(), Surface::Kind::Flat);
    source.copy_to(averaged);
    load(averaged.read(), false);
}

void GpuTexture::make_target(glm::ivec2 size, bool repeats) {
    store(size, nullptr, repeats);
    surface_.emplace(size, Surface::Kind::WithDepth, id_).clear(Color(0));
}

void GpuTexture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}
