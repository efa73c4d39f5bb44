// The stations that both sausage dishes visit. Each is wired to the manager, with its camera station and its hints.
#pragma once

#include "content/art/model.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/stove.h"
#include "content/scenes/diner/diner.h"

inline constexpr float kPanRadius = .48f;
// From the stove's place: the middle of the pan's floor, and where a tool stands ready beside it.
inline constexpr Vec3 kInPan{0, kStoveHeight + kPanFloor* kPanRadius, 0};
inline constexpr Vec3 kBesideStove{1, 0, 0};

// A stove with a pan on it. Returns the pan, which is not turned and has its origin in the middle of its floor.
Object& add_stove_station(const Diner& diner, susuage::SausageManager& manager, Tint stove_color, Tint pan_color);

void add_fries_station(const Diner& diner, susuage::SausageManager& manager, Tint color);

// Golden fries in a loose heap about that wide.
Model fries_heap(float width, int count, Tint color = 0xFFC23A);

// The popup that the last done button opens, over the finished dish.
void add_final_popup(const Diner& diner, susuage::SausageManager& manager);
