// The painted pieces of the interface. A picture's size is its size on the canvas, with room for its shadow.
#pragma once

#include "content/props/ui/icons.h"

// Like `paint`, with the origin in the middle and twice the pixels, so that it stays crisp when it moves or swells.
TexturePtr widget_picture(Vec2 size, Painting painting);

void paint_round_button(Painter& p, float radius, Icon icon, const Tone& tone);
// A glossy lozenge round the origin, the ground of banners and worded buttons.
void paint_pill(Painter& p, Vec2 size, const Tone& tone);

TexturePtr round_button_picture(Icon icon, const Tone& tone, float diameter);
TexturePtr pill_picture(Vec2 size, const Tone& tone);
// A cream sheet in a coloured frame.
TexturePtr panel_picture(Vec2 size, const Tone& tone);
TexturePtr gold_star_picture(float radius);
TexturePtr sparkle_picture(float radius);
