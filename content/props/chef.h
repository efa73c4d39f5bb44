// The cooks who host the game.
#pragma once

#include "engine/core/object.h"
#include "engine/render/texture.h"

class Animator;

enum class ChefLook { Poppy, Theo, Mina, Rusty, Granny };

inline constexpr int kChefLooks = 5;

struct ChefParts {
    Object& object;      // stands on its y = 0 and faces -z; the animator never moves or turns it
    Animator& animator;  // on that object
    Object& head;
};

// `height` is to the top of the hat. The chef blinks and glances about, starts in "Idle", and answers the triggers
// "Idle", "Walking" or "walking", "Excited" or "happy", "Clap1", "Clap2", "dancing" and "Wave".
ChefParts add_chef(Object& parent, const Pose& pose, float height, ChefLook look = ChefLook::Poppy);

// Waving, from the apron up; square, on a transparent background.
TexturePtr chef_picture(ChefLook look = ChefLook::Poppy, int size = 400);
