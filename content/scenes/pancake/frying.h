#pragma once

#include "content/scenes/bakery/bakery.h"

class PanCake_Bowl;
class PanCake_Manager;

// The stove, and the pan that takes the batter from the bowl, fries it and carries it to the table. Returns the pan's
// object, which is hidden until the batter is ready.
Object& add_frying(const Bakery& bakery, PanCake_Manager& manager, PanCake_Bowl& bowl);
