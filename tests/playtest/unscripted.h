#pragma once

#include "tests/playtest/device.h"

// Makes the touches of a recorded file, and nothing else.
void replay(Device& device, const std::string& path);
// Random touches, second fingers and pauses, anywhere.
void monkey(Device& device, double seconds);
