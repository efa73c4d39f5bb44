// A hint hand that runs off the picture shows a child half a gesture.
#pragma once

#include "engine/core/ref.h"
#include "tests/playtest/step_check.h"

class HintHand;

// On every step while this lives, each hint hand that shows keeps its whole glove, and both ends of its gesture, inside
// the picture. The hands are looked for anew every tenth of a second, since a search of every object is slow.
class HintsInPicture {
public:
    explicit HintsInPicture(Device& device) : device_(device) {}

private:
    void check();

    Device& device_;
    std::vector<Ref<HintHand>> hands_;
    int steps_to_search_ = 0;
    StepCheck watch_{device_, [this] { check(); }};
};
