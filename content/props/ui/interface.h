// What every level has over its kitchen, from one call:
//
//     const Interface ui = add_level_interface(root);
//     manager.doneButton = add_corner_button(ui.canvas, "Done", Icon::Tick, Anchor::kBottomRight).object().hide();
//
// The rest of the set is in buttons.h, bars.h, banner.h, side_bar.h, popups.h and hint_hand.h.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

class Exit;

// Canvas orders; a scene's own widgets are at 0.
inline constexpr int kHintOrder = 10;
inline constexpr int kPauseButtonOrder = 20;
inline constexpr int kFadeOrder = 30;
inline constexpr int kPopupOrder = 40;
inline constexpr int kLoadingOrder = 50;

struct Interface {
    Object& canvas;  // for the scene's own widgets
    Object& hints;   // for its hint hands
};

enum class FadeKind { None, Shell, Sausage };

// Canvas, hint layer, fade, `Exit`, and "PauseButton" in the top left corner, whose popup has the buttons
// "ResumeButton" and "PauseHome".
Interface add_level_interface(Object& root, FadeKind fade = FadeKind::Shell);
// Only the canvas and the hint layer: for a menu, or a scene that is loaded into a level.
Interface add_interface(Object& root);

// The image that carries the scene's `Fade`. It takes no touches.
Image& add_fade(Object& root, FadeKind kind = FadeKind::Shell);
// For a main menu: the "Exit" button in the top left corner of `canvas`, and its popup with "ExitYes" and "ExitNo".
Exit& add_exit_popup(Object& root, Object& canvas);
