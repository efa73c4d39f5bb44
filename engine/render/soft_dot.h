#pragma once

#include "engine/render/texture.h"

// A white disc that fades out towards its edge. There is one, shared by all.
const TexturePtr& soft_dot();
