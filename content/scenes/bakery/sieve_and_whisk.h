// The last two tools of the mixing place. Each starts hidden, and comes down from above when it is shown.
#pragma once

#include "content/scenes/bakery/eggs.h"

class Cake_Collander;
class SugarPowder;
class ToppingManager;
class Whisk;

// The whisk's own object, for its component.
Object& add_whisk(const Bakery& bakery);
// `streak` is the colour of what was melted, which the stirring works into the batter.
void wire_whisk(const Bakery& bakery, Whisk& whisk, const MixingBowl& bowl, const Eggs& eggs, Tint batter, Tint streak);
// It shows the whisk when it is done.
Cake_Collander& add_sieve(const Bakery& bakery, const MixingBowl& bowl, Whisk& whisk);
// The cupcake's and the pancake's whisk, which works the sugar in too, after the eggs and the sieve that lead to it.
void add_hand_whisk(const Bakery& bakery, ToppingManager& manager, const MixingBowl& bowl, const SugarPowder& sugar,
                    Tint batter, Tint streak);
