/*
 * Reads and writes the display settings and quit flag kept in the world.
 */
#include "engine/core/application.h"

#include <algorithm>

#include "engine/core/world.h"

int screen_width() { return world().display.resolution.x; }
int screen_height() { return world().display.resolution.y; }
Vec2 screen_size() { return world().display.resolution; }
// Each side is at least 1: a request for 0 by 720 stores 1 by 720.
void set_resolution(int width, int height) { world().display.resolution = {std::max(width, 1), std::max(height, 1)}; }
void keep_screen_awake() { world().display.may_sleep = false; }
void quit_application() { world().quit_requested = true; }
