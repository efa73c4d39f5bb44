#pragma once

#include "engine/engine.h"
#include "engine/render/material.h"

// Sweeps a material's cut-off from 0 to nearly 1 every ten seconds.
class ProgressBar : public Component {
public:
    MaterialPtr mat;

private:
    void on_update() override { mat->set_float("_Cutoff", std::fmod(time_since_scene_load(), 10.f) / 10.1f); }
};
