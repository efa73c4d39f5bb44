// A hint hand that runs off the picture shows a child half a gesture.
#pragma once

#include "tests/playtest/step_check.h"

// On every step while this lives, each hint hand that shows keeps its whole glove, and both ends of its gesture, inside
// the picture.
class HintsInPicture {
public:
    explicit HintsInPicture(Device& device) : device_(device) {}

private:
    void check();

    Device& device_;
    StepCheck watch_{device_, [this] { check(); }};
};
