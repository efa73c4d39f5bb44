#pragma once

#include "engine/render/mesh.h"

// One unit across, centred on the origin and facing -z.
inline MeshPtr square_mesh() {
    Mesh mesh{.indices = {0, 2, 1, 0, 3, 2}};
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        mesh.vertices.push_back({Vec3(uv - 0.5f, 0), {0, 0, -1}, uv});
    return share(std::move(mesh));
}
