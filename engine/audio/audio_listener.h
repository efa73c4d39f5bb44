#pragma once

#include "engine/core/component.h"

// Marks the camera that the player listens through. Sounds have no direction or distance, so handing the role from one
// camera to another never changes what is heard, and a scene needs none.
class AudioListener : public Component {};
