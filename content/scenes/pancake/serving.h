#pragma once

#include "content/scenes/bakery/bakery.h"

class PanCake_Manager;

// The plate and the stack that take the place of `pan` on the table, and the bar of seven syrups.
void add_serving(const Bakery& bakery, PanCake_Manager& manager, Object& pan);
