#pragma once

#include "content/props/ui/side_bar.h"
#include "content/scenes/dough_kitchen/dough_kitchen.h"
#include "games/donut_bread/donut_maker.h"

inline constexpr float kFinishedWidth = 1.25f;

// Three donuts on the manager's final plate, with the side bars of flavours and toppings. Returns the donuts.
std::vector<Ref<Object>> add_decorating(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager, Object& on_plate,
                                        const std::vector<Vec3>& places);

// Along the bottom of the screen, where the manager slides it.
SideBar add_donut_side_bar(const DoughKitchen& kitchen, const std::string& name,
                           const std::vector<TexturePtr>& pictures, const Tone& tone);
bool is_in_place(const Object& side_bar);

// A hidden button in the top right corner that ends a step.
Object& add_step_button(const DoughKitchen& kitchen, std::string name, MANAGER_DonutMaker& manager,
                        void (MANAGER_DonutMaker::*action)());
