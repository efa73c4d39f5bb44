#pragma once

#include "engine/render/material.h"

// The cooked skin over raw food. It starts clear, and a component raises its alpha as the food cooks.
inline MaterialPtr browning_material() { return make_material({.blend = Blend::Alpha, .color = {1, 1, 1, 0}}); }
