#pragma once

#include "engine/render/frame.h"

// What the current world's cameras and canvases show now.
Frame build_frame();
