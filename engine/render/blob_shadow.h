#pragma once

#include <optional>

#include "engine/render/renderer.h"

// A soft blob on level ground under its object. It widens and fades as the object lifts, and goes if the object sinks
// below the ground. A see-through mat that should catch it needs an order below 0.
class BlobShadow : public Renderer {
public:
    BlobShadow() = default;
    explicit BlobShadow(float blob_radius) : radius(blob_radius) {}

    Vec2 radius{1};  // along the object's x and z, in its local units; the blob has faded out by then
    Vec3 foot{0};    // the local point that touches the ground when the object stands
    // The ground's world height. Left out, it is the foot's height when the object is first active.
    std::optional<float> ground;
    float fade_height = 4;  // in radii
    Color color{0.45f, 0.2f, 0.25f, 0.45f};

    void submit(ViewBuilder& view) override;

private:
    void on_created() override;
};
