// Framing a dish on the party table. The components move the rig by fixed numbers; the lens makes up the difference.
#pragma once

#include "content/scenes/bakery/bakery.h"

struct TableView {
    Vec3 target;  // in the middle of the picture
    float distance = 2.2f;
    float pitch = 24, yaw = 0;
    float field_of_view = 38;
};

void set_view(const CameraRig& rig, const TableView& view);
// Whenever `cue` is shown, takes the lens to that view in that many seconds, and keeps it there, wherever the rig goes
// meanwhile, until the rig comes to rest. Afterwards the lens rides on the rig again, and the kitchen behind the party
// wall is not drawn.
void steer_lens(Object& cue, const CameraRig& rig, const TableView& view, float seconds);
