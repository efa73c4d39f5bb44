// The steps that the cake, the cupcakes and the pancake have in common.
#pragma once

#include "tests/playtest/player.h"
#include "tests/playtest/playthroughs/walls.h"

void melt_chocolate(Player& player);
// `next` is the object that the last egg brings.
void crack_eggs(Player& player, const std::string& next);
void sift_and_whisk(Player& player);
void bake_in_oven(Player& player, const std::string& pan);
// Watches the camera's way from the kitchen to the decorating table: nothing to touch and no hint shows while the
// picture moves.
void arrive_at_table(Player& player, const std::string& bar);
// The party wall hides the kitchen from the decorating table, and the camera's way from the kitchen runs through it.
ClearOfWall clear_of_party_wall(Player& player);

// Every tenth of a second while this lives that a hint shows (or, `between_steps`, whether one shows or not) and the
// camera stands still, each of `things` (targets) that shows is whole in the picture or wholly out of it, never cut by
// its edge: no triangle of it but a soft shadow has corners both inside and outside the picture. A thing may be a model
// of many props.
class WholeOrOut {
public:
    WholeOrOut(Device& device, std::vector<std::string> things, bool between_steps = false);

private:
    void check();

    Device& device_;
    std::vector<std::string> things_;
    bool between_steps_;
    Vec3 eye_{0}, ahead_{0};
    int still_steps_ = 0;
    StepCheck watch_{device_, [this] { check(); }};
};

// The props that dress the kitchen's stations and the party table, from the kitchen until the child looks round.
WholeOrOut dressing_whole_or_out(Player& player);

// On every step while this lives, no padlock shows on a side bar: every item of these dishes is free.
class NoPadlock {
public:
    explicit NoPadlock(Device& device);

private:
    StepCheck watch_;
};
