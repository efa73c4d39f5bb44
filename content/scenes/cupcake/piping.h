#pragma once

#include "content/scenes/cupcake/cups.h"

class CupCake_Bowl;

// The piping bag: it stands open in a glass to take the batter from the bowl, is twisted shut, and fills the cups.
void add_piping(const Bakery& bakery, CupCake_Manager& manager, CupCake_Bowl& bowl, const Cups& cups);
