#pragma once

// The game's frame is one fixed step. Real time counts steps too, so equal touches give an equal game.
struct Clock {
    double step_length = 1.0 / 60;
    float scale = 1;
    long steps = 0;
    double real = 0;  // seconds since launch
    double game = 0;  // the same, scaled
    double scene_opened = 0;
    float delta = 0;  // game seconds in the current step

    void advance();
};

// Sums of steps and single-precision waits do not agree to the last digit.
inline constexpr double kTimeSlack = 1e-5;

float frame_time();  // game seconds in this step: 0 while frozen
float real_frame_time();
double game_time();
double real_time();
float time_since_scene_load();
float time_scale();
void set_time_scale(float scale);
void set_frame_rate(int frames_per_second);
