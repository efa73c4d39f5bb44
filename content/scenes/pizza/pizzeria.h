// The pizza kitchen: a long counter for the dough and the sauce with the oven below it, a small table for the stand
// mixer, and a big one for topping and serving.
#pragma once

#include "content/art/attach.h"
#include "content/art/place.h"
#include "content/art/shapes.h"
#include "content/props/effects.h"
#include "content/props/kitchen/power_switch.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/interface.h"
#include "engine/render/camera.h"
#include "games/common/two_press_switch.h"
#include "games/pizza/dough.h"
#include "games/pizza/oven.h"

struct Pizzeria {
    Object& root;
    Interface ui;
    SoundController_pizza& sounds;
    MANAGER_PizzaMaking& manager;
    Camera& camera;  // its object is a child of the manager's anchor
};

inline constexpr float kPizzeriaTop = Bowl::kCounterTop;
inline constexpr float kPizzeriaFloor = -11.3f;
inline constexpr Vec3 kSiftingPlace{12.5f, kPizzeriaTop, 12.47f};
inline constexpr Vec3 kPotPlace{0.2f, kPizzeriaTop, 12.2f};
inline constexpr Vec3 kPizzaOvenSize{6.2f, 6, 5.4f};
inline constexpr float kServingTableBack = 2.9f;  // behind the pizza
inline constexpr float kServingWall = 5.2f;
inline constexpr float kDoughBowlRadius = 1.4f;
inline constexpr float kPizzaWidth = 3.2f;
inline constexpr Tint kRawDough = 0xFFE9BC;
inline constexpr Tint kTomatoSauce = 0xEE4630;

// The stations, in the order in which they must be built.
void add_pizzeria_room(const Pizzeria& pizzeria);
// Returns the upright, full-sized place on the pan's floor.
Object& add_pizza_pan(const Pizzeria& pizzeria);
// Returns the place for what lies in the bowl until the mixer kneads it.
Object& add_dough_bowl(const Pizzeria& pizzeria, Object& on_pan);
void add_flour_station(const Pizzeria& pizzeria, Object& mixture);
void add_dough_ingredients(const Pizzeria& pizzeria, Object& mixture);
void add_sauce_station(const Pizzeria& pizzeria);
void add_blender_station(const Pizzeria& pizzeria, Object& on_pan);
void add_topping_bar(const Pizzeria& pizzeria, Object& on_pan);
void add_pizza_oven(const Pizzeria& pizzeria, Object& on_pan);
void add_pizza_party(const Pizzeria& pizzeria);
