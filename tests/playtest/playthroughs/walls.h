// Walls that hide one part of a level from another, where the camera's way between the two crosses them.
#pragma once

#include "tests/playtest/device.h"

// On every step while this lives, the camera must keep clear of the wall while it stands: at a wall it sees nothing
// else. `wall` is the target path of an object facing along the wall's normal, and `face` how far ahead of it the wall
// stands.
class ClearOfWall {
public:
    ClearOfWall(Device& device, std::string wall, float face = 0);
    ~ClearOfWall() { device_.after_step = earlier_; }
    ClearOfWall(const ClearOfWall&) = delete;
    ClearOfWall& operator=(const ClearOfWall&) = delete;

private:
    void check();

    Device& device_;
    std::string wall_;
    float face_;
    std::function<void()> earlier_;
};
