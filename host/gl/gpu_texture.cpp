#include "host/gl/gpu_texture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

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

// The next smaller mipmap: each pixel the mean of four.
std::vector<std::uint32_t> halved(const std::vector<std::uint32_t>& words, glm::ivec2 size, glm::ivec2 half) {
    constexpr std::uint32_t kEveryOtherByte = 0x00FF00FF, kRounding = 0x00020002;
    std::vector<std::uint32_t> smaller(half.x * half.y);
    for (int y = 0; y < half.y; ++y) {
        // Spread evenly, so that an odd size loses a line in the middle rather than sliding the picture.
        const int low = y * size.y / half.y, high = std::min(low + 1, size.y - 1);
        for (int x = 0; x < half.x; ++x) {
            const int left = x * size.x / half.x, right = std::min(left + 1, size.x - 1);
            std::uint32_t even = kRounding, odd = kRounding;
            for (int index : {low * size.x + left, low * size.x + right, high * size.x + left, high * size.x + right}) {
                even += words[index] & kEveryOtherByte;
                odd += words[index] >> 8 & kEveryOtherByte;
            }
            smaller[y * half.x + x] = (even >> 2 & kEveryOtherByte) | (odd >> 2 & kEveryOtherByte) << 8;
        }
    }
    return smaller;
}

// Many times faster than having a software rasteriser make them.
void store_mipmaps(std::vector<std::uint32_t> words, glm::ivec2 size) {
    for (int level = 1; size != glm::ivec2(1); ++level) {
        const glm::ivec2 half = glm::max(size / 2, 1);
        words = halved(words, std::exchange(size, half), half);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, words.data());
    }
}

}  // namespace

GpuTexture::GpuTexture() { glGenTextures(1, &id_); }

GpuTexture::~GpuTexture() { glDeleteTextures(1, &id_); }

void GpuTexture::store(glm::ivec2 size, const void* rgba, bool repeats, GLint shrinking) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void GpuTexture::load(Pixels pixels, bool repeats) {
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() < 4u * pixels.width * pixels.height) {
        pixels = {1, 1, {0, 0, 0, 0}};
    }
    const glm::ivec2 size(pixels.width, pixels.height);
    const glm::ivec2 stored = repeats ? size : with_margin(size);
    uv_scale_ = Vec2(size) / Vec2(stored);
    std::vector<std::uint32_t> words = lay_out(pixels, stored);
    store(stored, words.data(), repeats, GL_LINEAR_MIPMAP_NEAREST);
    store_mipmaps(std::move(words), stored);
}

void GpuTexture::load(const Surface& source) {
    const Surface averaged(source.size(), Surface::Kind::Flat);
    source.copy_to(averaged);
    load(averaged.read(), false);
}

void GpuTexture::make_target(glm::ivec2 size, bool repeats) {
    store(size, nullptr, repeats, GL_LINEAR);
    surface_.emplace(size, Surface::Kind::WithDepth, id_).clear(Color(0));
}

void GpuTexture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}
