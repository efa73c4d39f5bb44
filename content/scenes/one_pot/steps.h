// The one-pot bake's steps, each wired to the manager.
#pragma once

#include "content/scenes/diner/diner.h"
#include "games/sausage/one_pot_manager.h"

using OnePotManager = susuage::MANAGER_OnePotWonder;

// Returns the grill with its dressing.
Object& add_grilling(const Diner& diner, OnePotManager& manager);
void add_slicing(const Diner& diner, OnePotManager& manager);
void add_frying(const Diner& diner, OnePotManager& manager, Object& pan);
// The grill stands on the counter right behind the tray's island, done with: it goes when the tray comes.
void add_greasing(const Diner& diner, OnePotManager& manager, Object& grill);
void add_baking(const Diner& diner, OnePotManager& manager);
