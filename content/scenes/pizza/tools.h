// What the pizza's stations have in common.
#pragma once

#include "content/props/kitchen/packets.h"
#include "content/props/strewing.h"
#include "content/props/tipping.h"
#include "content/scenes/pizza/pizzeria.h"
#include "games/pizza/ingredients.h"

// Something that is carried to a vessel and tipped over it. It turns about its middle.
struct CarriedThing {
    std::string name;
    Model model;
    Vec2 size;
    Vec3 stands_at;
    Vec3 fixed{0};     // the local position in which its component pours,
    Vec3 pours_at{0};  // and where that is to be
};

// With a collider, a body and a child "Model". It is silent: a tool that makes itself heard is given its sounds.
Object& add_carried(Object& parent, const CarriedThing& thing);
// A tall, unseen namesake of the vessel, so that a tool carried high above it arrives too.
Object& add_drop_zone(Object& vessel, float width);

FlourExtraIngredients& add_ingredient_group(const Pizzeria& pizzeria, Object& object, std::string report, int tools);
// Makes the tool usable. Its hint, which leads to `target`, shows when those that joined earlier have been used.
void join_group(const Pizzeria& pizzeria, GroupedIngredient& tool, FlourExtraIngredients& group, Object& target);
// A sound as the tool is picked up, and another as it settles back in its place after pouring.
void sound_in_and_out(const Pizzeria& pizzeria, GroupedIngredient& tool);

struct Seasoning {
    Label label;
    Tint color;
    Vec3 stands_at;
    Vec3 landing;  // in the world
};
// Grains that fall while the object is shown. Yeast and the shakers pour them without a sound.
Object& add_grains(Object& tool, Vec3 spout, float landing_height, Tint color);
SaltBottle& add_seasoning(Object& parent, const Seasoning& seasoning);
// Shows `model` at `place` of the parent, growing for that long, once `flow` has been shown.
void add_deposit(Object& parent, Vec3 place, const Model& model, Object& flow, float seconds);

// Answers every press on the object.
void sound_on_press(Object& object, AudioSource& sound);
// Starts off, and deaf to presses until its component arms it.
void wire_switch(const Pizzeria& pizzeria, TwoPressSwitch& button, const PowerSwitch& look, std::string name);
bool is_camera_still(const MANAGER_PizzaMaking& manager);
