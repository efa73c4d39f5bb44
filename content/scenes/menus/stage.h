// A painted backdrop with room in front of it for models, laid out in canvas units like the widgets over them.
#pragma once

#include "content/art/palette.h"
#include "content/props/chef.h"

class Camera;

inline constexpr float kLawnY = -184;  // where a chef's feet are, just above the tablecloth

// Takes every touch for a moment whenever `root` is shown, so that the second half of a double tap on the way here
// presses nothing.
void add_opening_shield(Object& root);
// The main camera, the backdrop, which is a picture of the canvas's size, and an opening shield.
Camera& add_stage(Object& root, TexturePtr backdrop);
// An empty object seen at that place on the canvas, one of whose units is `unit` canvas units long.
Object& add_stage_mark(Object& root, std::string name, Vec2 at, float unit);
// Runs along the bottom of the screen, in front of the stage.
void add_tablecloth(Object& canvas, float height, const Tone& tone = palette::kPink);
// A chef who is seen from hat to shoes, with a shadow on the painted ground.
ChefParts add_host(Object& mark, float height, ChefLook look = ChefLook::Poppy);
// A chef who waves from behind a row of cards and asks a question in two short lines.
void add_greeting(Object& root, Object& canvas, ChefLook look, std::string first_line, std::string second_line);
