// The hub includes this header, so it must stay free of other game headers.
#pragma once

#include "engine/core/per_launch.h"

// Which way the donut level cooks. The hub chooses before it opens the level.
class gameplay_selection {
public:
    enum class DonutGP_Type : int { oven, machine, fry };

    static inline PerLaunch<DonutGP_Type> _DonutGPType{DonutGP_Type::oven};
};
