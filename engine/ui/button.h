#pragma once

#include "engine/core/event_list.h"
#include "engine/ui/image.h"

// Clicks when a finger that came down on it lifts on it.
class Button : public TouchReceiver {
public:
    bool interactable = true;  // otherwise it looks pale, ignores touches and still shields what is behind it
    EventList<> on_click;

    // How the button and its descendants are drawn. The object's own scale is left to its tweens.
    float drawn_scale() const { return drawn_scale_; }
    Color drawn_tint() const { return {1, 1, 1, drawn_alpha_}; }

    void pointer_down() override { pressed_ = interactable; }
    void pointer_up(bool inside) override;

private:
    void on_disabled() override;
    void on_animate() override;

    bool pressed_ = false;
    float drawn_scale_ = 1;
    float drawn_alpha_ = 1;
};

// The press and the release themselves, for things that are picked up rather than clicked.
class PointerEvents : public TouchReceiver {
public:
    EventList<> on_down, on_up;

    void pointer_down() override { on_down.run(); }
    void pointer_up(bool) override { on_up.run(); }
};

// Both make the image take touches.
Button& add_button(Image& image);
PointerEvents& add_pointer_events(Image& image);
