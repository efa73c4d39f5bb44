#pragma once

#include "content/art/model.h"

// Lowers each vertex's openness by how much of its sky the meshes, all within `bounds`, cover.
void bake_occlusion(const std::vector<Mesh*>& meshes, const Extent& bounds, const Bake& settings);
