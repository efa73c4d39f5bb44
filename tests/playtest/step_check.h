#pragma once

#include <functional>

#include "tests/playtest/device.h"

// Runs `check` after every step while it lives, after whatever ran there already, and puts that back as it goes. A
// check that finds a fault throws.
class StepCheck {
public:
    StepCheck(Device& device, std::function<void()> check);
    ~StepCheck() { device_.after_step = earlier_; }
    StepCheck(const StepCheck&) = delete;
    StepCheck& operator=(const StepCheck&) = delete;

private:
    Device& device_;
    std::function<void()> earlier_;
};
