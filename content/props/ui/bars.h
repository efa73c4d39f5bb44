// Progress bars and timers.
#pragma once

#include "content/props/ui/icons.h"
#include "engine/ui/slider.h"

struct BarLook {
    Icon icon = Icon::Drop;  // on the badge at its left end
    Tone tone = palette::kGreen;
};

struct FillBar {
    Object& object;
    Image& fill;  // empty at first
};

// At the top of the screen when its local position is (0, 0, 0), and off it from (0, 150, 0) up, where it starts.
FillBar add_fill_bar(Object& canvas, std::string name, const BarLook& look = {});
// The same bar, in view at `at` of any parent.
FillBar add_bar_at(Object& parent, std::string name, Vec2 at, const BarLook& look = {});
// A bar in view at the top of the screen that shows a slider's value. The slider is on the bar's own object.
Slider& add_slider_bar(Object& canvas, std::string name, const BarLook& look = {.icon = Icon::Flame});
// A kitchen timer in view at the top of the screen, whose dial fills clockwise.
FillBar add_timer_dial(Object& canvas, std::string name, const Tone& tone = palette::kOrange);
