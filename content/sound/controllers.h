// A scene's sound, in one line:
//
//     SoundController& sounds = add_bakery_sound(root);
//     jug.soundGO = sounds.object();
//
// Each builder returns the game's controller with every source wired; one kept from an earlier scene is used again.
// It also sees to it that the shell's SoundController exists, that the game's tune, and no other, plays while the scene
// is open, and that no loop plays on after it, however it is left. Loops are silent while the game is frozen.
#pragma once

#include "shell/sound/candy_sound_controller.h"
#include "shell/sound/donut_sound_controller.h"
#include "shell/sound/pizza_sound_controller.h"
#include "shell/sound/sausage_sound_controller.h"
#include "shell/sound/sound_controller.h"

// The main menu, the hub, and the cake, cupcake and pancake kitchens: their tune plays on from one to the next.
SoundController& add_bakery_sound(Object& root);
SoundController& add_burger_sound(Object& root);
Donut::SoundController& add_donut_sound(Object& root);
SoundController_Candy& add_candy_sound(Object& root);
SoundController_pizza& add_pizza_sound(Object& root);
susuage::SoundController& add_sausage_sound(Object& root);

// The shell's controller alone, starting and stopping nothing: for the splash, and for a scene loaded into another.
SoundController& add_sound_controller(Object& root);
