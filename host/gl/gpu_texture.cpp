#include "host/gl/gpu_texture.h"

#include <utility>

GpuTexture::GpuTexture() { glGenTextures(1, &id_); }

GpuTexture::~GpuTexture() { glDeleteTextures(1, &id_); }

void GpuTexture::load(Pixels pixels) {
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() < 4u * pixels.width * pixels.height) {
        pixels = {1, 1, {0, 0, 0, 0}};
    }
    flip_rows(pixels);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
}

Surface& GpuTexture::make_surface(glm::ivec2 size, Surface::Kind kind) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    surface_.emplace(size, kind, id_).clear(Color(0));
    return *surface_;
}

void GpuTexture::make_mipmaps() {
    glBindTexture(GL_TEXTURE_2D, id_);
    glGenerateMipmap(GL_TEXTURE_2D);
    has_mipmaps_ = true;
}

void GpuTexture::bind(int unit, bool repeats, bool full_size) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
    const GLint filter = has_mipmaps_ && !full_size ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    if (std::exchange(filter_, filter) != filter) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (std::exchange(wrap_, wrap) != wrap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
}
