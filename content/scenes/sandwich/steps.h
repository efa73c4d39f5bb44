// The sandwich's steps, each wired to the manager.
#pragma once

#include "content/scenes/diner/diner.h"
#include "games/sausage/sandwich_manager.h"
#include "games/sausage/sandwich_tools.h"

using SandwichManager = susuage::MANAGER_FrankSausageSandwich;

// From the board's place. The bun is 1 long.
inline constexpr Vec3 kLoafPlace{-.3f, kBoardHeight, -.2f};
inline constexpr Vec3 kLoafTopAside{-.68f, kBoardHeight, .44f};

void add_loaf_slicing(const Diner& diner, SandwichManager& manager);
void add_butter(const Diner& diner, SandwichManager& manager, Object& pan);
void add_pan_sausages(const Diner& diner, SandwichManager& manager, Object& pan);
// From the sausage in the bun to the last sauce. Returns the sandwich, which is served on a plate.
Object& add_assembly(const Diner& diner, SandwichManager& manager);
void add_sauces(const Diner& diner, SandwichManager& manager, Object& bun);

// A volume that tools are dropped into. It takes no touches.
Object& add_drop_zone(Object& parent, const char* tag, Vec3 size, Vec3 centre);
// Gives a tool its collider and its report, and makes its present place its resting one.
void wire_tool(susuage::SandwichTool& tool, Vec3 size, Vec3 centre, SandwichManager& manager, std::string report);
