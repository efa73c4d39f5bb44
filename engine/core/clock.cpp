/*
 * Advances real time by the fixed step and game time by the scaled one, and gives access to the
 * world's clock.
 */
#include "engine/core/clock.h"

#include "engine/core/world.h"

void Clock::advance() {
    ++steps;
    real += step_length;
    game += step_length * scale;
    delta = static_cast<float>(step_length * scale);
}

float frame_time() { return world().clock.delta; }
float real_frame_time() { return static_cast<float>(world().clock.step_length); }
double game_time() { return world().clock.game; }
double real_time() { return world().clock.real; }
float time_since_scene_load() { return static_cast<float>(world().clock.game - world().clock.scene_opened); }
float time_scale() { return world().clock.scale; }
// `delta` is left as it is, so frame_time() changes only at the next advance().
void set_time_scale(float scale) { world().clock.scale = scale; }
void set_frame_rate(int frames_per_second) { world().clock.step_length = 1.0 / frames_per_second; }
