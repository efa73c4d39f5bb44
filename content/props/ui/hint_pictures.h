#pragma once

#include "engine/render/texture.h"

// A white glove that points up, with its fingertip in the middle of the picture.
TexturePtr hand_picture();
// Where the finger touches.
TexturePtr touch_ring_picture();
// A wide ring round a finger that stays down: its faint track, and the bright part that shows how long it has held.
TexturePtr hold_track_picture();
TexturePtr hold_fill_picture();
// One dot of the trail that shows the way.
TexturePtr trail_dot_picture();
// Points to the right.
TexturePtr trail_arrow_picture();
