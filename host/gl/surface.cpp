/*
 * Owns a framebuffer and the renderbuffers behind it, and moves its picture to another surface,
 * the window or memory. Creating, clearing, copying and reading all change GL's framebuffer
 * bindings, so call `bind` again before drawing. A multisampled surface has to go through
 * `copy_to` into a single-sampled one before it can be scaled or read.
 */
#include "host/gl/surface.h"

#include <algorithm>

namespace {

constexpr int kSamples = 4;

// Attaches to whichever framebuffer is bound, so the caller binds its own first. Zero samples
// means ordinary storage.
GLuint attach_buffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// Pixels keep their top row first, GL its bottom row.
void flip_rows(Pixels& pixels) {
    const auto row = [&](int y) { return pixels.rgba.begin() + 4 * y * pixels.width; };
    // The middle row of an odd height stays put: of 5 rows, 0 and 4 swap, then 1 and 3.
    for (int y = 0; y < pixels.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(pixels.height - 1 - y));
}

}  // namespace

Surface::Surface(glm::ivec2 size, Kind kind, GLuint texture) : size_(size) {
    const int samples = kind == Kind::Multisampled ? kSamples : 0;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (texture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    } else {
        color_ = attach_buffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    if (kind != Kind::Flat) depth_ = attach_buffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

Surface::~Surface() {
    // GL ignores the name 0, which `color_` and `depth_` keep when they were not made. A texture
    // passed in is left to its owner.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

void Surface::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is not part of the framebuffer, so it has to be set on each change of surface.
    glViewport(0, 0, size_.x, size_.y);
}

void Surface::clear(Color color) const {
    bind();
    // Premultiplied, like the blended shader output: white at half alpha clears to 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Surface::copy_to(const Surface& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
    // GL ES averages samples only between equal rectangles of the same format, so nothing is
    // scaled here.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Surface::copy_to_window(glm::ivec2 corner, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == size_ ? GL_NEAREST : GL_LINEAR);
}

Pixels Surface::read() const {
    Pixels pixels{size_.x, size_.y, std::vector<std::uint8_t>(4 * size_.x * size_.y)};
    bind();
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    flip_rows(pixels);
    return pixels;
}
