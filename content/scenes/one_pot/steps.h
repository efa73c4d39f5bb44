// The one-pot bake's steps, each wired to the manager.
#pragma once

#include "content/scenes/diner/diner.h"
#include "games/sausage/one_pot_manager.h"

using OnePotManager = susuage::MANAGER_OnePotWonder;

void add_grilling(const Diner& diner, OnePotManager& manager);
void add_slicing(const Diner& diner, OnePotManager& manager);
void add_frying(const Diner& diner, OnePotManager& manager, Object& pan);
void add_greasing(const Diner& diner, OnePotManager& manager);
void add_baking(const Diner& diner, OnePotManager& manager);
