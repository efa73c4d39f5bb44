// Six faces for each kind of candy apple, on a square of 256.
#pragma once

class Painter;

void paint_sweet_face(Painter& p, int index);
void paint_pumpkin_face(Painter& p, int index);
void paint_monster_face(Painter& p, int index);
