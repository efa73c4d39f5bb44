#pragma once

#include "content/art/palette.h"
#include "engine/ui/button.h"

inline constexpr Vec2 kCardSize{204, 292};

// A card that offers a dish: its picture in a sunny window, and its title below. It taps when pressed.
Button& add_dish_card(Object& parent, std::string name, TexturePtr picture, const std::string& title, const Tone& tone);
// The same card, quiet, for a choice that plays no sound.
Button& add_quiet_dish_card(Object& parent, std::string name, TexturePtr picture, const std::string& title,
                            const Tone& tone);
