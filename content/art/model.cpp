/*
 * Gathers shapes into one mesh for each distinct material, then prepares the result for drawing.
 * add() finds the mesh through mesh_for() and append() copies the placed geometry into it. Tint
 * and gloss are written to the vertices, so shapes that differ only in these still share a part.
 * SharedModel turns the finished parts into the meshes and materials that renderers and portraits
 * use.
 */
#include "content/art/model.h"

#include <algorithm>

#include "content/art/occlusion.h"
#include "content/art/painter.h"

namespace {

Finish with_shading(Shading shading, Tint color, TexturePtr picture) {
    Finish finish(color);
    finish.material.shading = shading;
    finish.material.texture = std::move(picture);
    return finish;
}

const Finish& shadow_finish() {
    // Made once, on first use, so that all shadows carry the same picture.
    static const Finish finish = [] {
        Finish blob = unlit({}, paint(64, 64, [](Painter& p) {
                                // Clear by radius 31 in a picture 64 wide, so the edge of the tile
                                // does not show.
                                p.background(radial({32, 32}, 12, 31, rgb(0x733340, .36f), rgb(0x733340, 0)));
                            }));
        blob.material.blend = Blend::Alpha;
        return blob;
    }();
    return finish;
}

// Returns the index of the first new vertex.
size_t append(Mesh& to, const Mesh& from, const Place& place) {
    // Also the offset for the new indices. `to` and `from` must be different meshes, since one
    // grows while the other is read.
    const size_t first = to.vertices.size();
    const glm::mat3 linear(place.matrix);
    const bool mirrored = glm::determinant(linear) < 0;
    // The cofactors turn normals as the inverse transpose would, and stay finite when a scale is zero.
    glm::mat3 turn(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                   glm::cross(linear[0], linear[1]));
    for (Vertex vertex : from.vertices) {
        vertex.position = place(vertex.position);
        Vec3 normal = turn * vertex.normal;
        // A mirroring matrix has a negative determinant, which turns the cofactors' result
        // inwards; the negative length turns it back. A normal that comes out as zero keeps its
        // old direction.
        if (float length = glm::length(normal); length > 0) vertex.normal = normal / (mirrored ? -length : length);
        to.vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so the last two corners swap: 0, 1, 2 becomes 0, 2, 1.
    for (size_t i = 0; i < from.indices.size(); i += 3)
        for (int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2})
            to.indices.push_back(from.indices[i + corner] + first);
    return first;
}

}  // namespace

Finish Finish::two_sided() const {
    Finish finish = *this;
    finish.material.double_sided = true;
    return finish;
}

Finish glass(Tint color) {
    Finish finish = with_shading(Shading::Glass, color, nullptr);
    finish.gloss = 1;
    return finish;
}

Finish flat(Tint color, TexturePtr picture) { return with_shading(Shading::Matte, color, std::move(picture)); }
Finish unlit(Tint color, TexturePtr picture) { return with_shading(Shading::Unlit, color, std::move(picture)); }

Finish decal(TexturePtr picture) {
    Finish finish(std::move(picture));
    finish.material.blend = Blend::Alpha;
    return finish;
}

// The reference lasts until a new material adds a part, which may move the others in memory.
Mesh& Model::mesh_for(const Material& material) {
    for (Part& part : parts_)
        if (part.material == material) return part.mesh;
    return parts_.emplace_back(Part{material, {}}).mesh;
}

Model& Model::add(const Mesh& shape, const Place& place, const Finish& finish) {
    Mesh& mesh = mesh_for(finish.material);
    // Starts at the first new vertex, so shapes added earlier with the same material keep their
    // colour and gloss.
    for (size_t i = append(mesh, shape, place); i < mesh.vertices.size(); i++) {
        mesh.vertices[i].color *= Vec3(Color(finish.tint));
        mesh.vertices[i].gloss = finish.gloss;
    }
    return *this;
}

Model& Model::add(const Model& other, const Place& place) {
    for (const Part& part : other.parts_) append(mesh_for(part.material), part.mesh, place);
    return *this;
}

// The shadow is built in the other model's own space and added with the same place, so it moves,
// turns and scales along with it. A model 1 wide gets a shadow of radius .66, shifted .04 along x.
Model& Model::stand(const Model& other, const Place& place) {
    const Extent bounds = other.extent();
    const Vec3 size = bounds.size();
    Model shadow;
    shadow.add_shadow({bounds.centre().x + size.x * .04f, bounds.low.y, bounds.centre().z},
                      Vec2(size.x, size.z) * .66f);
    return add(other, place).add(shadow, place);
}

Model& Model::add_shadow(Vec3 centre, Vec2 radii) {
    // Raised by 1.5% of the depth radius, .006 for a radius of .4, to keep it off the surface it
    // lies on.
    return add(tile(radii.x * 2, radii.y * 2), at(centre).move(0, radii.y * .015f, 0), shadow_finish());
}

Model& Model::transform(const Place& place) {
    for (Part& part : parts_) {
        // Goes through a fresh mesh because append() adds to its target and does not replace.
        Mesh moved;
        moved.vertices.reserve(part.mesh.vertices.size());
        moved.indices.reserve(part.mesh.indices.size());
        append(moved, part.mesh, place);
        part.mesh = std::move(moved);
    }
    return *this;
}

Model& Model::ground() {
    const Extent bounds = extent();
    // A model from x = 1 to 3 with its lowest point at y = -.5 moves by -2 and +.5. An empty one
    // has a zero extent and stays empty.
    return transform(at(-bounds.centre().x, -bounds.low.y, -bounds.centre().z));
}

Model& Model::tint(Tint color) {
    for (Part& part : parts_)
        for (Vertex& vertex : part.mesh.vertices) vertex.color *= Vec3(Color(color));
    return *this;
}

Model& Model::bake(const Bake& settings) {
    // Only lit, opaque parts cast and take shade; glass, decals and blob shadows do neither.
    // Openness is multiplied, so baking twice darkens twice. The pointers hold because no part is
    // added meanwhile.
    std::vector<Mesh*> solids;
    for (Part& part : parts_)
        if (part.material.shading == Shading::Lit && part.material.blend == Blend::Opaque) solids.push_back(&part.mesh);
    bake_occlusion(solids, extent(), settings);
    return *this;
}

Extent Model::extent() const {
    // Starts inside out, so the first vertex sets both ends. If low is still above high, there
    // were no vertices and the extent is zero.
    Extent bounds{Vec3(1e30f), Vec3(-1e30f)};
    for (const Part& part : parts_)
        for (const Vertex& vertex : part.mesh.vertices)
            bounds = {glm::min(bounds.low, vertex.position), glm::max(bounds.high, vertex.position)};
    return bounds.low.x <= bounds.high.x ? bounds : Extent{};
}

int Model::triangles() const {
    size_t corners = 0;
    for (const Part& part : parts_) corners += part.mesh.indices.size();
    return corners / 3;
}

Mesh Model::merged() const {
    // Materials are dropped, but tints and gloss survive in the vertices.
    Mesh all;
    for (const Part& part : parts_) append(all, part.mesh, {});
    return all;
}

SharedModel::SharedModel(const Model& model) {
    for (const Model::Part& part : model.parts()) parts.push_back({share(part.mesh), make_material(part.material)});
}

TexturePtr portrait(int size, std::function<Model()> build, Vec3 view_angles) {
    return Texture::portrait(size, size, [build = std::move(build), view_angles] {
        Portrait picture{.angles = view_angles};
        const SharedModel model(build());
        for (const SharedModel::Part& part : model.parts) picture.parts.push_back({part.mesh, {part.material}});
        return picture;
    });
}
