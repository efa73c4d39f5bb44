/*
 * Submits a mesh with its layers of material, and measures the mesh again only when a different
 * one has been set.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/view_builder.h"

Material& MeshRenderer::own_material(int index) {
    if (index < 0 || index >= std::ssize(materials) || !materials[index]) {
        throw EngineError(object().name + " has no material " + std::to_string(index));
    }
    owned_.resize(materials.size());
    // A copy is known by its pointer: a second call returns the same one, while a material put
    // into the slot since then is copied afresh.
    if (owned_[index] != materials[index]) owned_[index] = materials[index] = make_material(*materials[index]);
    return *materials[index];
}

const Bounds& MeshRenderer::mesh_bounds() {
    if (measured_ != mesh) {
        // Holding the mesh also keeps its address from being reused by another one, which would
        // pass for already measured.
        measured_ = mesh;
        bounds_ = mesh ? Bounds::of(*mesh) : Bounds();
    }
    return bounds_;
}

Bounds MeshRenderer::world_bounds() { return mesh_bounds().placed(object().matrix()); }

void MeshRenderer::submit(ViewBuilder& view) {
    if (mesh) view.add_mesh(mesh, mesh_bounds(), materials, object().matrix(), tint, {order, on_top});
}
