// The ingredients that slide in over the bowl and pour while they are held.
#pragma once

#include "content/scenes/dough_kitchen/dough_kitchen.h"
#include "games/donut_bread/pour_tools.h"

struct Ingredient {
    std::string name;
    Model container;
    float height;
    Vec3 spout;  // from its foot
    float tilt;
    Tint color;
    Vec3 landing;  // in the bowl
    Model in_bowl;
    float pour_seconds = 2.5f;
    float powder_radius = 0;  // of its shower; 0 for a liquid
};

// Dresses the tool's object, under a child named "Model", and leaves it hidden in the wings. What it pours goes under
// `items`. Its message is "CanIntract"; the scene names the receiver.
void wire_ingredient(const DoughKitchen& kitchen, BreadPourTool& tool, Object& items, const Ingredient& ingredient);

template <class Tool>
Tool& add_ingredient(const DoughKitchen& kitchen, Object& items, const Ingredient& ingredient) {
    Tool& tool = kitchen.root.add_child(ingredient.name).add<Tool>();
    wire_ingredient(kitchen, tool, items, ingredient);
    return tool;
}

Ingredient flour(Vec3 landing, float heap_radius, float heap_height);
