#pragma once

#include "content/art/model.h"

// A smiling face for a machine, centred and looking to -z. On a round body, `bend_radius` curves it to fit.
Model machine_face(float width, float bend_radius = 100);
