// The finished dishes, for the cards that offer them.
#pragma once

#include "content/art/model.h"

// The first thirteen are in the order of the hub's levels.
enum class Dish {
    Cake,
    Cupcake,
    Pancake,
    WhiteCandyApple,
    OvenDonut,
    PumpkinCandyApple,
    MachineDonut,
    BlueCandyApple,
    Burger,
    FriedDonut,
    SausageSandwich,
    OnePot,
    Pizza,
    Bread,
};

inline constexpr int kHubDishCount = 13;

// Served on its plate, about 1 wide, standing on y = 0.
Model dish_model(Dish dish);
// Square, on a transparent background.
TexturePtr dish_picture(Dish dish, int size = 320);
