#pragma once

#include "content/art/model.h"
#include "content/props/ui/side_bar.h"
#include "content/scenes/bakery/bakery.h"

class CupCake_CupCakeMoveable;
class ToppingItem;
class ToppingPicker;

// A hidden side bar in its place, and the follower that carries its items.
struct ToppingBar {
    SideBar bar;
    CupCake_CupCakeMoveable& follower;
};

ToppingBar add_topping_bar(const Bakery& bakery, const std::string& name, const std::vector<Model>& items,
                           const Tone& tone);
// `picker` is on the follower's object, and `item` on the picture of the bar's item number `index`.
void wire_topping_item(const Bakery& bakery, const ToppingBar& bar, int index, ToppingItem& item,
                       ToppingPicker& picker);
// A hidden child that springs up each time it is shown: one variant of a layer.
Object& add_variant(Object& layer, const SharedModel& model);
