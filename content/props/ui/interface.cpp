/*
 * Lays a scene's fixed interface over its kitchen as a stack of canvases, whose order numbers
 * decide which layer covers which. add_level_interface puts down the scene's canvas and the hint
 * layer, then the pause popup, an Exit and the fade. The buttons only report clicks: Pause and
 * Exit are given the root and panel of their dialogs and act on them.
 */
#include "content/props/ui/interface.h"

#include "content/props/ui/buttons.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/popups.h"
#include "content/props/ui/typesetting.h"
#include "content/scene_indexes.h"
#include "shell/exit.h"
#include "shell/fade.h"
#include "shell/pause.h"

namespace {

constexpr Color kFadeColor = rgb(0x5B2F74);

void add_pause(Object& root) {
    // Pause sits on PauseMenu, above the dialog's root. That root starts hidden, and a component
    // placed on it would be hidden with it.
    Pause& pause = add_canvas(root, "PausePopups", kPopupOrder).add_child("PauseMenu").add<Pause>();
    const Dialog dialog = add_dialog(pause.object(), "PausePopup", "Paused", {480, 290}, palette::kBlue);
    pause.pausePopupParent = dialog.root;
    pause.popup = dialog.panel;
    pause.selectionSceneIndex = kHubSceneIndex;
    add_round_button(dialog.panel, "PauseHome", Icon::Home, {-104, -16}, {.diameter = 116})
        .on_click.add(pause, &Pause::Home);
    add_round_button(dialog.panel, "ResumeButton", Icon::Play, {82, -16}, {.diameter = 160})
        .on_click.add(pause, &Pause::ResumeClick);

    // At order 20 the button lies under the fade at 30 and the popups at 40, so the veil of an
    // open popup covers it.
    Object& canvas = add_canvas(root, "PauseCorner", kPauseButtonOrder);
    add_corner_button(canvas, "PauseButton", Icon::Pause, Anchor::kTopLeft, 0, {.diameter = 80})
        .on_click.add(pause, &Pause::PauseClicked);
}

}  // namespace

Interface add_interface(Object& root) { return {add_canvas(root, "Canvas"), add_canvas(root, "Hints", kHintOrder)}; }

Interface add_level_interface(Object& root, FadeKind fade) {
    const Interface ui = add_interface(root);
    add_pause(root);
    root.add_child("ExitFlags").add<Exit>();
    if (fade != FadeKind::None) add_fade(root, fade);
    return ui;
}

Image& add_fade(Object& root, FadeKind kind) {
    Image& image = add_image(add_canvas(root, "FadeCanvas", kFadeOrder), "Fade", nullptr);
    image.color = kFadeColor;
    image.covers_screen = true;
    hide_hints_behind(image);
    // Two classes are called Fade, in different namespaces, and the kind picks one. With None the
    // image would carry neither, so add_level_interface does not call this at all.
    if (kind == FadeKind::Shell) image.object().add<Fade>();
    if (kind == FadeKind::Sausage) image.object().add<susuage::Fade>();
    return image;
}

Exit& add_exit_popup(Object& root, Object& canvas) {
    Exit& exit = add_canvas(root, "ExitPopups", kPopupOrder).add_child("ExitMenu").add<Exit>();
    const Dialog dialog = add_dialog(exit.object(), "ExitPopup", "Leave the kitchen?", {540, 320}, palette::kLilac);
    exit.exitPopupParent = dialog.root;
    exit.popup = dialog.panel;
    exit.isMainMenu = true;
    add_round_button(dialog.panel, "ExitNo", Icon::Play, {96, 6}, {.diameter = 140}).on_click.add(exit, &Exit::NoClick);
    add_round_button(dialog.panel, "ExitYes", Icon::Cross, {-106, -6}, {.diameter = 112})
        .on_click.add(exit, &Exit::YesClick);
    // Staying looks as it does in the pause popup, for a child who cannot read the question.
    add_text(dialog.panel, "Caption", "Yes, leave", typesetter({190, 40}, {28, palette::kRed.dark}), {-106, -96});
    add_text(dialog.panel, "Caption", "No, stay", typesetter({190, 40}, {28, palette::kGreen.dark}), {96, -96});

    Button& button = add_corner_button(canvas, "Exit", Icon::Cross, Anchor::kTopLeft, 0, {.diameter = 80});
    button.on_click.add(exit, &Exit::ExitClicked);
    // The corner button is on the caller's canvas, apart from the popup's, so Exit has to be
    // handed it.
    exit.exitButtonGO = button.object();
    return exit;
}
