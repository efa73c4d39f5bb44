// A chef's pieces, each round its own joint, in units of half the head's height.
#pragma once

#include "content/art/model.h"
#include "content/props/chef.h"

namespace chef {

inline constexpr float kHeight = 5.55f;
// Each joint within the piece that carries it. Those that come in pairs are given for the viewer's right.
inline constexpr Vec3 kHips{0, 1.05, 0};
inline constexpr Vec3 kLegJoint{.36, 0, 0};
inline constexpr Vec3 kShoulder{.6, 1.05, 0};
inline constexpr Vec3 kElbow{0, -.55, 0};
inline constexpr Vec3 kNeck{0, 1.4, 0};
inline constexpr Vec3 kFaceCentre{0, .9, 0};

inline constexpr Tint kEyeInk = 0x35203A;

Model torso(ChefLook look);
Model leg(ChefLook look);
Model upper_arm();
Model forearm(ChefLook look, float side);
Model head(ChefLook look);  // without its eyes
// Both eyes, and the pose of one, relative to the face's centre.
Model eyes(ChefLook look);
Pose eye_pose(float side);

}  // namespace chef
