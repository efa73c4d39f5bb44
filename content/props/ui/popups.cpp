/*
 * Builds the dialogs, the finishing popup and the loading screens, and returns handles to the
 * parts that other components drive. A dialog's panel starts at scale 0, and its veil reads that
 * scale to dim the screen in step. Where a piece both pops in and sways, the two motions sit on
 * nested objects, because Sway writes the whole pose on every frame and would undo the other's
 * scale. has_popped_in depends on that nesting.
 */
#include "content/props/ui/popups.h"

#include <algorithm>

#include "content/props/ui/bars.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/interface.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/pictures.h"
#include "content/props/ui/scenery.h"
#include "content/props/ui/typesetting.h"
#include "engine/engine.h"

using namespace palette;

namespace {

// Darkens with the panel's size.
class Veil : public Image {
public:
    // Has to be set before the dialog is first shown, since on_enabled already reads through it.
    Ref<Object> panel;

private:
    void on_enabled() override { on_settled(); }
    void on_settled() override {
        // Clamped because a springy tween can overshoot 1, which would darken the screen too far.
        // At half size the veil's alpha is 0.225.
        const float grown = std::clamp(panel->local_scale().x, 0.f, 1.f);
        color = rgb(0x7A45C4, 0.45f * grown);
    }
};

// Adds each frame's share of the whole: with 1.8 seconds, a frame of 0.018 adds a hundredth.
// `seconds` must be above 0, and showing the panel again does not empty the bar.
class TimedFill : public Component {
public:
    TimedFill(Image& fill, float seconds) : fill_(fill), seconds_(seconds) {}

private:
    void on_update() override { fill_->fill_amount += frame_time() / seconds_; }

    Ref<Image> fill_;
    float seconds_;
};

}  // namespace

Object& add_ribbon(Object& parent, std::string words, Vec2 at, Vec2 size, const Tone& tone) {
    Object& ribbon = add_image(parent, "Ribbon", pill_picture(size, tone), at).object();
    add_text(ribbon, "Title", std::move(words), typesetter(size - Vec2(56, 12), outlined(size.y * 0.58f, tone)),
             {0, 4});
    return ribbon;
}

// Opening takes two steps, showing the root and growing the panel. With the root alone shown, the
// veil already takes touches but is still fully clear.
Dialog add_dialog(Object& parent, std::string name, std::string title, Vec2 size, const Tone& tone) {
    Object& root = parent.add_child(std::move(name)).hide();
    Object& panel = add_image(root, "Panel", panel_picture(size, tone), {0, -12}).object().set_local_scale(0);
    Veil& veil = root.add<Veil>();
    veil.covers_screen = veil.takes_touches = true;
    veil.panel = panel;
    hide_hints_behind(veil);  // a hand would point past the question, at what it shields
    // A title ribbon leaves 65 free on each side until it reaches 400: a dialog 480 wide gets 350,
    // one of 540 gets the full 400.
    const Vec2 ribbon(std::min(size.x - 130, 400.f), 80);
    add_ribbon(panel, std::move(title), {0, size.y / 2 - 6}, ribbon, tone);
    for (float side : {-1.f, 1.f}) {
        Image& star = add_image(panel, "Star", gold_star_picture(22), {side * ribbon.x / 2, size.y / 2 + 8});
        sway(star.object(), {.degrees = side * 12});
    }
    return {root, panel};
}

DonePopup add_done_popup(Object& canvas, const DoneLook& look) {
    Object& popup = canvas.add_child("DonePopup").hide();
    add_confetti(popup);

    Object& cheer = add_anchor(popup, Anchor::kTop, {0, -66}).add_child("Cheer");
    cheer.add<PopIn>();
    sway(add_ribbon(cheer, look.cheer, {}, {340, 92}, kPink), {.degrees = 2, .swell = 0.02f});
    for (float side : {-1.f, 1.f}) {
        sway(add_image(cheer, "Star", gold_star_picture(33), {side * 186, 4}).object(), {.degrees = side * 14});
        add_twinkle(cheer, {side * 250, -24}, 17);
    }

    const auto add_big_button = [&](std::string name, Icon icon, Vec2 corner) -> Button& {
        // The negated corner turns the offset inward on either side, so one lambda serves both
        // buttons.
        Object& place = add_anchor(popup, corner, -corner * 92.f).add_child("Place");
        place.add<PopIn>(0.25f);
        // Place pops in, Beat swells for ever, and the button hangs below both.
        Object& beat = sway(place.add_child("Beat"), {.swell = 0.04f, .period = 1.1f});
        return add_round_button(beat, std::move(name), icon, {}, {.diameter = 132, .quiet = look.quiet});
    };
    // `home` is a reference and must be bound here; `restart` stays empty unless the look asks for
    // it.
    DonePopup done{popup, add_big_button("Home", Icon::Home, Anchor::kBottomRight)};
    if (look.restart) done.restart = add_big_button("Restart", Icon::Restart, Anchor::kBottomLeft);
    return done;
}

bool has_popped_in(const Button& button) {
    // Two steps up from the button, past Beat to Place. This holds only for buttons made by
    // add_done_popup, and a change to the nesting there must be matched here.
    const Object* place = button.object().parent()->parent();  // above the beat that swells it
    return !is_tweening(*place);
}

LoadingPanel add_driven_loading_panel(Object& root, const Tone& tone, TexturePtr mascot) {
    Object& panel = add_canvas(root, "Loading", kLoadingOrder).hide();
    Image& ground = add_image(panel, "Ground", sunburst_picture(canvas_size(), tone));
    ground.covers_screen = ground.takes_touches = true;

    const TexturePtr whisk =
        widget_picture({180, 340}, [](Painter& p) { p.placed(0, 0, 1.35f, 0, [&] { paint_whisk(p); }); });
    // The hop has half the period of the tilt below it, so the figure bounces twice in each swing.
    Object& hop = sway(panel.add_child("Hop", {.at = {0, mascot ? 130 : 70, 0}}), {.travel = {0, 12}, .period = 0.5f});
    sway(add_image(hop, "Mascot", mascot ? mascot : whisk).object(), {.degrees = mascot ? 5.f : 16.f, .period = 1});
    // The third number is the twinkle's radius, not a depth.
    for (Vec3 twinkle : {Vec3(-150, 160, 22), Vec3(160, 110, 18), Vec3(-120, 10, 14), Vec3(120, 210, 13)}) {
        add_twinkle(panel, twinkle, twinkle.z);
    }
    const FillBar bar = add_bar_at(panel, "Bar", {0, -150}, {.icon = Icon::ChefHat});
    bar.object.set_local_scale(1.2f);
    add_text(panel, "Words", "Getting ready...", typesetter({500, 60}, outlined(38, tone)), {0, -226});
    return {panel, bar.fill};
}

// With the default 2 seconds the bar is full after 1.8.
Object& add_loading_panel(Object& root, float seconds, const Tone& tone) {
    const LoadingPanel panel = add_driven_loading_panel(root, tone);
    // Full a moment early, so that it is seen full.
    panel.object.add<TimedFill>(panel.fill, seconds * 0.9f);
    return panel.object;
}
