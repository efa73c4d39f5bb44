#pragma once

#include "content/scenes/bakery/mixing_bowl.h"

class SugarPowder;
class ToppingManager;

// Where the bowl stands while the sugar is weighed.
inline constexpr Vec3 kBowlOnScales{8.2f, .03f, 9.05f};

// The sugar box's own object, for its component.
Object& add_sugar_box(const Bakery& bakery);
// The scales under the bowl, the pile in it, and the manager's opening view of them.
void wire_sugar_station(const Bakery& bakery, ToppingManager& manager, SugarPowder& box, const MixingBowl& bowl);
