/*
 * Holds one vertex array and its two buffers, refilled by each load and drawn by index range.
 */
#pragma once

#include <GLES3/gl3.h>

#include "engine/render/frame.h"

// Vertices and indices on the GPU.
class Geometry {
public:
    Geometry();
    ~Geometry();
    // A copy would delete the same GL names a second time.
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    void load(const Mesh& mesh);
    // The view's loose geometry.
    void load(const View& view);
    void draw(std::uint32_t first_index, std::uint32_t index_count) const;

private:
    void load(const std::vector<LooseVertex>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage);

    GLuint array_ = 0;
    // The vertices, then the indices.
    GLuint buffers_[2] = {};
};
