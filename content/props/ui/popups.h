// Popups and full-screen panels. Each starts hidden.
#pragma once

#include "content/art/palette.h"
#include "engine/ui/button.h"

// Words on a glossy lozenge.
Object& add_ribbon(Object& parent, std::string words, Vec2 at, Vec2 size, const Tone& tone);

struct Dialog {
    Object& root;   // shields the screen, and dims it as the panel grows
    Object& panel;  // at scale 0
};

// A framed panel in the middle of the screen, with its title on a ribbon across the top.
Dialog add_dialog(Object& parent, std::string name, std::string title, Vec2 size, const Tone& tone);

struct DonePopup {
    Object& object;
    Button& home;         // "Home"
    Ref<Button> restart;  // "Restart", if asked for
};

struct DoneLook {
    bool restart = false;
    bool quiet = false;  // its buttons play nothing when pressed
    std::string cheer = "Yummy!";
};

// Confetti, a cheer along the top and buttons along the bottom: the finished dish stays in view between them.
DonePopup add_done_popup(Object& canvas, const DoneLook& look = {});
// Whether one of its buttons has grown to its full size, so that a hand may point at it.
bool has_popped_in(const Button& button);

// Covers the screen, on a canvas of its own above everything. Its bar fills by itself in `seconds`.
Object& add_loading_panel(Object& root, float seconds = 2, const Tone& tone = palette::kPink);

struct LoadingPanel {
    Object& object;
    Image& fill;
};

// The same for a component that fills the bar. A `mascot` hops in place of the whisk, and leaves room above the bar.
LoadingPanel add_driven_loading_panel(Object& root, const Tone& tone = palette::kPink, TexturePtr mascot = nullptr);
