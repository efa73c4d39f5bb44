#pragma once

#include "engine/render/bounds.h"
#include "engine/render/renderer.h"

// Shows a mesh. An object may have several. Small meshes with one material are batched, so share both among copies.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr material) : mesh(std::move(shape)), materials{std::move(material)} {}
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> layers)
        : mesh(std::move(shape)), materials(std::move(layers)) {}

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  // drawn over one another, the first at the bottom
    Color tint{1};                       // multiplies every layer, for this renderer alone

    // That layer, copied on the first call so that a change shows on this renderer alone.
    Material& own_material(int index = 0);
    Bounds world_bounds();

    void submit(ViewBuilder& view) override;

private:
    const Bounds& mesh_bounds();

    std::vector<MaterialPtr> owned_;
    MeshPtr measured_;
    Bounds bounds_;
};
