// What the cake's top and side can be dressed in, eight of each. The frosting shows wherever they are transparent.
#pragma once

#include "engine/render/texture.h"

// As seen from above; the drips take the colour of its rim.
TexturePtr glaze_pattern(int index);

inline constexpr int kTrimmingRepeats = 6;
// One repeat of the band round the side.
TexturePtr trimming_pattern(int index);
