// What the three ways of cooking share: the piping bag, its rings, and the plate that the donuts go to.
#pragma once

#include "content/scenes/dough_kitchen/dough_kitchen.h"
#include "games/donut_bread/carried_donuts.h"
#include "games/donut_bread/tray_tools.h"

inline constexpr float kDonutWidth = .85f;
inline constexpr Tint kPipingBagColor = 0xFFD957;

MeshPtr cooked_donut_mesh();

// Dresses the bag, which must be the only child of a frame of its own, and routes it over these moulds of the world.
void wire_piping_bag(const DoughKitchen& kitchen, PipingBag& bag, const std::vector<Vec3>& moulds);

template <class Bag>
Bag& add_piping_bag(const DoughKitchen& kitchen, const std::vector<Vec3>& moulds) {
    Bag& bag = kitchen.root.add_child("Frame").add_child("PipingBag").add<Bag>();
    wire_piping_bag(kitchen, bag, moulds);
    return bag;
}

// A hidden plate for three donuts, with its drop zone.
Object& add_serving_plate(Object& parent, Vec3 at, float radius = 1.4f);
// Three places on a plate of that radius, for donuts of that width.
std::vector<Vec3> plate_slots(float plate_radius = 1.4f, float donut_width = kDonutWidth + .1f);

// Makes the donut something to drag from where it stands.
void wire_carried_donut(CarriedDonut& donut, float width);
// An empty under `parent`, on the one of its `slots` that the next donut goes to once `served` have: the hand drops
// each donut there, and not on one that has gone before.
Object& add_next_slot(Object& parent, const std::vector<Vec3>& slots, const int& served);
// Shows the drag for the first of the donuts that can be taken.
void hint_carrying(const DoughKitchen& kitchen, const std::vector<Ref<Object>>& donuts, Object& target);
