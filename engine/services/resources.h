// Sprites that a component loads by path. The scene that holds such a component adds them.
#pragma once

#include <string>

#include "engine/render/texture.h"

void add_sprite_resource(const std::string& path, TexturePtr sprite);
// Null for a path that names none.
TexturePtr load_sprite(const std::string& path);
