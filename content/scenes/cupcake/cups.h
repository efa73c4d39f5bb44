#pragma once

#include "content/scenes/bakery/bakery.h"

class CupCake_Manager;

struct Cups {
    Object& tray;
    std::vector<Ref<Object>> places;  // the four cupcakes, in the order in which they are filled
    std::vector<Ref<Object>> baked;   // the sponge of each, hidden until the oven shows it
};

// The hidden tray with its four cups, the bar of liners, and the three bars of toppings with their hints.
Cups add_cups(const Bakery& bakery, CupCake_Manager& manager);
