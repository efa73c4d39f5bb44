// The parts of the cake's decoration, and what they share while the scene is being built.
#pragma once

#include "content/scenes/bakery/decorating_controls.h"
#include "games/cake/side_bar_items.h"

class ParticleSystem;

using CakeState = Cake_Manager::CakeGameState;

inline constexpr int kItemsInBar = 8;
inline constexpr int kItemPictureSize = 128;

struct Decorating {
    const Bakery& bakery;
    Cake_Manager& manager;
    Object& cake;
    RayCastToCake& picker;
    Object& bars;  // on the canvas
    ParticleSystem& sparkles;
};

// A hand drags the bar's first item onto the cake until the child has tried that, and then points the way on.
void add_hints(const Decorating& decorating, CakeState state, const SideBar& bar, std::function<bool()> has_tried);

// Piping bags that paint into `frosting`, and the picker's cursor.
void add_frosting_bar(const Decorating& decorating, const TexturePtr& frosting);
void add_fruit_bar(const Decorating& decorating);
// The glazes, the side trimmings and the toppers.
void add_drop_bars(const Decorating& decorating);
// Its button goes beside `state_buttons`; the party gives way to its backdrop.
void add_photo_mode(const Decorating& decorating, Object& state_buttons, Object& party);
