#pragma once

#include "engine/core/object.h"

// A lamp at its object's position, which adds its glow to the Lit, Matte and Glass surfaces that face it. It casts no
// shadows, so keep its range close to the size of the oven. The key light needs no component: it follows the camera.
class Light : public Component {
public:
    Color color = rgb(0xFFB340);
    float intensity = 4;  // 2 is a clear glow and 4 a strong one; from 0 down there is none
    float range = 1;      // world units
};
