#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"

// A round button whose face shows whether a stove, an oven or a machine is on.
struct PowerSwitch {
    Object& object;
    MaterialPtr material;  // of its face: give its "_MainTex" one of the two pictures
    TexturePtr on, off;
    float radius;
};

// It faces -z and starts off. The scene gives it a collider.
PowerSwitch add_power_switch(Object& parent, const Pose& pose, float radius);
