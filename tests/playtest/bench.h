#pragma once

#include <string>
#include <vector>

class Offscreen;

// Milliseconds since the process began.
double wall_ms();

// Times the steps, and a sample of the frames, of one playthrough.
class Bench {
public:
    // Call after every step, with the `wall_ms` at which it began.
    void after_step(double began, bool opened_scene, Offscreen& screen);
    // The figures, as one JSON object.
    std::string report() const;

private:
    std::vector<double> step_ms_, draw_ms_;
    double scene_load_ms_ = 0, first_frame_ms_ = 0;
    long draw_calls_ = 0, triangles_ = 0;
};
