// What is dropped on the pizza one by one. There may be hundreds, so each kind is one coarse mesh under one picture.
#pragma once

#include "content/art/model.h"

// The picture covers the piece as seen from above.
enum class PieceFace { Plain, Pepperoni, Tomato };

TexturePtr raw_piece_picture(PieceFace face);
TexturePtr baked_piece_picture(PieceFace face, Tint toast);

Mesh round_piece(float width);
Mesh mushroom_piece(float width);
Mesh olive_piece(float width);
Mesh pepper_piece(float width);
