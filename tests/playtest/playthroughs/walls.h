// Walls that hide one part of a level from another, where the camera's way between the two crosses them, and shows
// that hang in the air where the camera flies in.
#pragma once

#include "tests/playtest/step_check.h"

// On every step while this lives, the camera must keep clear of the wall while it stands: at a wall it sees nothing
// else. `wall` is the target path of an object facing along the wall's normal, and `face` how far ahead of it the wall
// stands.
class ClearOfWall {
public:
    ClearOfWall(Device& device, std::string wall, float face = 0);

private:
    void check();

    Device& device_;
    std::string wall_;
    float face_;
    StepCheck watch_{device_, [this] { check(); }};
};

// On every step while this lives, the camera must keep a unit clear of every shape and every spark of the show while it
// is shown: nearer, one balloon or star fills the picture. `show` is the target path of the show's object.
class ClearOfShow {
public:
    ClearOfShow(Device& device, std::string show);

private:
    void check();

    Device& device_;
    std::string show_;
    StepCheck watch_{device_, [this] { check(); }};
};
