/*
 * Wraps the device's after_step, running the earlier callback first; nested checks must end in
 * reverse order.
 */
#include "tests/playtest/step_check.h"

StepCheck::StepCheck(Device& device, std::function<void()> check) : device_(device), earlier_(device.after_step) {
    device.after_step = [this, check = std::move(check)] {
        if (earlier_) earlier_();
        check();
    };
}
