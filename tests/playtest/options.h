#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"

struct Options {
    glm::ivec2 screen{1920, 1080};
    unsigned long seed = 1;
    bool impatient = false;
    bool bench = false;
    int stamps = 0;  // how many the cake's frosting lays at the least, where more than it needs
    std::string shots, sound, record, trace;  // where each is written, if at all
};

// Throws std::invalid_argument on anything it does not understand.
Options parse_options(std::span<const std::string> words);
