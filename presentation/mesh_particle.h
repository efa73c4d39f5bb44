#pragma once

#include "engine/core/scenes.h"

// Throws out a spinning copy of a random template at a fixed interval. Removing the copies is up to the templates.
class MeshParticle : public Component {
public:
    std::vector<Template> meshPrefab;  // each with a rigid body
    Ref<Object> parent;                // of the copies
    Vec3 scale{1};
    float delay = 0;

private:
    void on_enabled() override { start("GenerateE", GenerateE()); }
    void on_disabled() override { stop("GenerateE"); }
    Routine GenerateE();
};
