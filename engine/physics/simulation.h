#pragma once

// Lets the bodies fall for one step, then reports the triggers entered and left. Nothing happens at time scale 0.
void step_physics();
