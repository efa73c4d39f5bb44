/*
 * Uploads vertices and triangle indices into one vertex array with two buffers, and draws ranges
 * of them. Both public loads end in the private one, a mesh after its vertices are widened to
 * LooseVertex, so draw works the same for either source. A load replaces what was held before.
 */
#include "host/gl/geometry.h"

#include <cstddef>

namespace {

// The locations that the vertex shader declares.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kOpennessAndGloss, kAlpha };

// The vertex array records whichever buffer is bound to GL_ARRAY_BUFFER at this call, so the
// vertex buffer must be bound first.
void point_at(Attribute attribute, int floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(LooseVertex),
                          reinterpret_cast<const void*>(offset));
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

void Geometry::load(const std::vector<LooseVertex>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage) {
    // Bound before the buffers, because the index buffer's binding is stored in the vertex array
    // that is current.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(LooseVertex), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), usage);
    point_at(kPosition, 3, offsetof(LooseVertex, vertex.position));
    point_at(kNormal, 3, offsetof(LooseVertex, vertex.normal));
    point_at(kUv, 2, offsetof(LooseVertex, vertex.uv));
    point_at(kColor, 3, offsetof(LooseVertex, vertex.color));
    // Two floats are read from one offset, so the second value must lie directly after openness in
    // Vertex.
    point_at(kOpennessAndGloss, 2, offsetof(LooseVertex, vertex.openness));
    point_at(kAlpha, 1, offsetof(LooseVertex, alpha));
}

// One layout serves both kinds of geometry, since a driver may compile each shader anew for each layout.
void Geometry::load(const Mesh& mesh) {
    std::vector<LooseVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) vertices.push_back({vertex});
    load(vertices, mesh.indices, GL_STATIC_DRAW);
}

void Geometry::load(const View& view) { load(view.vertices, view.indices, GL_STREAM_DRAW); }

// GL wants the start in bytes: first_index 6 becomes an offset of 24.
void Geometry::draw(std::uint32_t first_index, std::uint32_t index_count) const {
    glBindVertexArray(array_);
    glDrawElements(GL_TRIANGLES, index_count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first_index * sizeof(std::uint32_t)));
}
