#pragma once

#include "content/art/model.h"
#include "engine/render/mesh_renderer.h"

// Liquid that arcs from its object to a landing place, rippling and splashing, for as long as the object is shown. It
// follows both ends as they move. Its measures are world units.
class PouringStream : public MeshRenderer {
public:
    Vec3 landing{0};
    Ref<Object> target;  // when set, the landing place is wherever this is
    float radius = .03f;
    Tint color;
    bool splashes = true;  // false for what is thick, such as batter

    void submit(ViewBuilder& view) override;

private:
    void on_enabled() override;

    double began_ = 0;
};

// On a new, hidden child of the vessel at its local point `spout`.
PouringStream& add_stream(Object& vessel, Vec3 spout, Vec3 world_landing, float radius, Tint color);
