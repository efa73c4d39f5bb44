// The sunny picnic that the menus stand in front of.
#pragma once

#include "content/art/painter.h"

// Sky, rainbow, clouds and hills, for a screen of the given size.
TexturePtr meadow_picture(Vec2 size);
// A strip of gingham with a lace hem along its top.
TexturePtr tablecloth_picture(Vec2 size, const Tone& tone);
// A sunburst in one colour, strewn with stars.
TexturePtr sunburst_picture(Vec2 size, const Tone& tone);
// The game's name, with its whisk. 520 by 270.
TexturePtr logo_picture();
// A word in the lettering of the game's name, under a smaller one. 600 by 230.
TexturePtr title_picture(std::string small_word, std::string big_word, const Tone& first, const Tone& second);
// A balloon whisk with a face, upright round the origin and 200 high.
void paint_whisk(Painter& p);
