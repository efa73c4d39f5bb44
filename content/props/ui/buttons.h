// Buttons. Each clicks with the shell's tap sound; bind the rest with `button.on_click.add(manager, &Manager::Method)`.
#pragma once

#include "content/props/ui/icons.h"
#include "engine/ui/button.h"

inline constexpr float kButtonSize = 88;

struct ButtonLook {
    float diameter = kButtonSize;
    std::optional<Tone> tone;  // each icon has a usual one
    bool quiet = false;        // for a press that plays nothing
};

Tone usual_tone(Icon icon);
// For a component that swaps a button's sprite.
TexturePtr button_picture(Icon icon, const ButtonLook& look = {});

Button& add_round_button(Object& parent, std::string name, Icon icon, Vec2 at = {}, const ButtonLook& look = {});
// A button at local (0, 0, 0) of an anchor in that corner (`Anchor::kBottomRight` ...) of the canvas. `slot` counts
// places from the corner along the top or bottom edge.
Button& add_corner_button(Object& canvas, std::string name, Icon icon, Vec2 corner, int slot = 0,
                          const ButtonLook& look = {});
// For grown-ups, who can read.
Button& add_word_button(Object& parent, std::string name, std::string words, Vec2 at, Vec2 size, const Tone& tone);
// Makes any picture a button.
Button& add_sounding_button(Image& image);
