// What the game may ask of the device it runs on.
#pragma once

#include "engine/core/math.h"

struct Display {
    glm::ivec2 device{1920, 1080};
    glm::ivec2 resolution{1920, 1080};  // what the game draws at and touches are measured in
    bool may_sleep = true;
};

// The resolution that the game set; the device's own until it has set one.
int screen_width();
int screen_height();
Vec2 screen_size();
void set_resolution(int width, int height);
void keep_screen_awake();
void quit_application();
