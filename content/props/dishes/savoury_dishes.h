// Each is about 1 wide and stands on y = 0.
#pragma once

#include "content/art/model.h"

Model cheeseburger();
Model sausage_sandwich();
Model sausage_bake();
Model topped_pizza();
Model sliced_loaf();
