#pragma once

#include "engine/render/mesh_renderer.h"

// Draws a stamp once, into the texture of the only camera that sees its layer; that camera must not clear. Drawing
// thousands of stamps afresh whenever one is rubbed out would take a fifth of a second. The print outlasts the stamp,
// so rub out only what the new colour covers.
class StampRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    void submit(ViewBuilder& view) override {
        MeshRenderer::submit(view);
        disable();
    }
};
