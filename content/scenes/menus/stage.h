// A painted backdrop with room in front of it for models, laid out in canvas units like the widgets over them.
#pragma once

#include "engine/core/object.h"
#include "engine/render/texture.h"

// The main camera and the backdrop, which is a picture of the canvas's size. The scene takes no touches in its first
// moment, so that the second half of a double tap on the way here presses nothing.
void add_stage(Object& root, TexturePtr backdrop);
// An empty object seen at that place on the canvas, one of whose units is `unit` canvas units long.
Object& add_stage_mark(Object& root, std::string name, Vec2 at, float unit);
// Runs along the bottom of the screen, in front of the stage.
void add_tablecloth(Object& canvas, float height);
