#pragma once

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

// Something to draw on: a framebuffer with its attachments.
class Surface {
public:
    enum class Kind {
        Flat,          // colour alone
        WithDepth,     // colour and depth
        Multisampled,  // colour and depth, four samples a pixel
    };

    // The colour goes into `texture` if one is given, which must be of this size and outlive the surface.
    Surface(glm::ivec2 size, Kind kind, GLuint texture = 0);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    glm::ivec2 size() const { return size_; }
    void bind() const;
    void clear(Color color) const;
    // `other` is of the same size. Samples are averaged on the way.
    void copy_to(const Surface& other) const;
    // Scales the picture into a rectangle of the window's back buffer.
    void copy_to_window(glm::ivec2 corner, glm::ivec2 size) const;
    Pixels read() const;

private:
    glm::ivec2 size_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};
