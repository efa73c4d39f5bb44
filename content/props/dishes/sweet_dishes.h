// Each is about 1 wide and stands on y = 0.
#pragma once

#include "content/art/model.h"

Model party_cake(Tint glaze = 0xA35C3A, Tint sponge = 0xFFA9C5);
Model party_cupcake();
Model pancake_stack();
Model white_candy_apple();
Model pumpkin_candy_apple();
Model blue_candy_apple();
Model leaning_donut();
Model donut_tower();
Model donut_basket();
