// Stagecraft for scene builders: cues that dress what the components do, and frames round their fixed numbers. The
// functions given here live as long as `object`, so they may hold references to anything that does too.
#pragma once

#include "engine/core/object.h"

// Runs `action` once, at the end of the first step in which `object` is active and the condition holds.
void when(Object& object, std::function<bool()> condition, std::function<void()> action);
// Runs `action` each time `object` becomes active.
void when_shown(Object& object, std::function<void()> action);
// Runs `action` at the end of every step while `object` is active: for a look that follows a component's value.
void every_step(Object& object, std::function<void()> action);
// A hidden object that, when a component shows it, runs `action`.
Object& add_cue(Object& parent, std::string name, std::function<void()> action);

// 0 on a screen whose width over height is `wide` or more, 1 on one of 4:3, and in between on the others: for a view
// that must step back or lean to keep its subject whole where the sides of the picture are lost.
float narrowness(float wide);

// What a component moves, and the upright, full-sized place under it for the model.
struct Staged {
    Object& mover;
    Object& model;
};

// Frames a mover so that going from its local origin to the component's `fixed` local position carries its model from
// `from` to `to` in the parent's space.
Staged stage_move(Object& parent, std::string name, Vec3 fixed, Vec3 from, Vec3 to);
// Frames a mover at `at` so that its model is full-sized when the component has scaled it to `fixed`. It starts at 0.
Staged stage_growth(Object& parent, std::string name, Vec3 fixed, Vec3 at);
