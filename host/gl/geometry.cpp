#include "host/gl/geometry.h"

#include <cstddef>

namespace {

// The locations that the vertex shader declares.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kOpennessAndGloss, kAlpha };

void point_at(Attribute attribute, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

Geometry::Geometry() {
    glGenVertexArrays(1, &array_);
    glGenBuffers(2, buffers_);
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(2, buffers_);
}

template <class VertexType>
void Geometry::load(const std::vector<VertexType>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage) {
    constexpr std::size_t kStride = sizeof(VertexType);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * kStride, vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), usage);
    point_at(kPosition, 3, kStride, offsetof(Vertex, position));
    point_at(kNormal, 3, kStride, offsetof(Vertex, normal));
    point_at(kUv, 2, kStride, offsetof(Vertex, uv));
    point_at(kColor, 3, kStride, offsetof(Vertex, color));
    point_at(kOpennessAndGloss, 2, kStride, offsetof(Vertex, openness));
}

void Geometry::load(const Mesh& mesh) {
    load(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
    glVertexAttrib1f(kAlpha, 1);
}

void Geometry::load(const View& view) {
    load(view.vertices, view.indices, GL_STREAM_DRAW);
    point_at(kAlpha, 1, sizeof(LooseVertex), offsetof(LooseVertex, alpha));
}

void Geometry::draw(std::uint32_t first_index, std::uint32_t index_count) const {
    glBindVertexArray(array_);
    glDrawElements(GL_TRIANGLES, index_count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first_index * sizeof(std::uint32_t)));
}
