#pragma once

#include <string>

#include "engine/render/texture.h"

// Writes the pixels without their alpha. Throws std::runtime_error if the file cannot be written.
void write_png(const Pixels& pixels, const std::string& path);
