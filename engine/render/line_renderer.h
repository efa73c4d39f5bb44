#pragma once

#include "engine/render/renderer.h"

// An unlit ribbon through some points, turned to face the camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool in_world_space = true;  // otherwise the points are local to the object
    float start_width = 0.1f;    // world units
    float end_width = 0.1f;
    Color color{1};
    TexturePtr texture;  // u runs along the line, v across it

    // An index outside `points` is an engine error.
    void set_point(int index, Vec3 point);

    void submit(ViewBuilder& view) override;

private:
    Material material_{.shading = Shading::Unlit, .blend = Blend::Alpha, .double_sided = true};
};
