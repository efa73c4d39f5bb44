#pragma once

#include "engine/core/object.h"

// Makes a button dip and swell again every few seconds.
class CM_PlayButtonAnimation : public Component {
public:
    void AnimationFunction() { start("Animation_E", Animation_E()); }

private:
    void on_start() override { AnimationFunction(); }
    Routine Animation_E();
};
