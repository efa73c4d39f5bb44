/*
 * Builds the end of the table scene: a meal round the finished burger, a camera tilt worked
 * through a slider, the Done button and the closing popup. The parts are chained by visibility:
 * showing the Done button shows the meal, and showing the meal plays the clip that lowers the
 * view. The manager receives the button, the popup and the tilt parts, and its methods answer the
 * clicks.
 */
#include "content/props/chef.h"
#include "content/props/food/savouries.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/party.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/popups.h"
#include "content/scenes/burger/table/table.h"
#include "engine/animation/clip_player.h"
#include "games/burger/camera_rotate.h"

namespace Burger {

namespace {

using Manager = BurgerMakingMANAGER;

// In degrees; it has to stay within the 6 to 60 that add_tilt allows its slider.
constexpr float kAdmiringTilt = 15;

Model chips() {
    Model m = cup(.05, 0xFA5550);
    Dice dice(2);
    for (int i = 0; i < 12; ++i) {
        // The roll of 78 to 102 keeps a fry within 12 degrees of a quarter turn.
        m.add(french_fry(.06), at(sunflower(i, 12, .013, dice(.047, .058))).pitch(dice.spread(12)).roll(dice(78, 102)));
    }
    return m;
}

Model drink() {
    Model m(lathe({{0, 0}, {.019, 0}, {.026, .07}, {0, .07}}, 20, 0), glossy(0x5FC6FA));
    m.add(puck(.028, .007, .003, 20), at(0, .068, 0), glossy());
    // At height .038 the glass, widening from .019 to .026, has a radius of about .0228, so a
    // heart at -.023 sits on its front surface.
    m.add(cushion(heart_outline(.011), .004, 4), at(0, .038, -.023), glossy());
    return m.add(tube({{0, .07, 0}, {.002, .103, 0}, {.02, .11, 0}}, .003), glossy(0xFF5C93));
}

// Chips, a drink and flags arrive round the finished burger.
Object& add_meal(const Stage& stage) {
    Object& meal = stage.root.add_child("Meal", {Manager::kServingPlace}).hide();
    add_standing(meal, "Chips", {{-.122f, 0, .045f}, {0, 200, 0}}, chips()).add<PopIn>(.4f);
    add_standing(meal, "Drink", {{.12f, 0, .045f}}, drink()).add<PopIn>(.7f);
    Model flags;
    // Three spans of .3 join end to end from -.45 to .45.
    for (float left : {-.45f, -.15f, .15f}) flags.add(bunting({left, .19f, .17f}, {left + .3f, .19f, .17f}, 9));
    slides_in(add_model(meal, "Flags", {}, flags), kUp * .15f, 1);
    add_particles(meal, kUp * .07f, twinkles(.06f));
    return meal;
}

void add_tilt(const Stage& stage, Manager& manager, Object& meal) {
    Object& anchor = stage.root.add_child("TiltAnchor", {kCloseView.target + kUp * .012f, {kCloseView.pitch, 0, 0}});
    Slider& slider = anchor.add<Slider>();
    slider.min_value = 6;
    slider.max_value = 60;
    // Set after the limits and before the listener is added, so this first value does not reach
    // CameraRotate; the anchor already has that pitch.
    slider.set_value(kCloseView.pitch);

    auto& tilt = anchor.add<CameraRotate>();
    tilt.myCameraAnchor = anchor;
    tilt.sliderCam = slider;
    slider.on_value_changed.add(tilt, &CameraRotate::OnSliderChange);
    manager._camRotate = tilt;
    manager.camFinalParent = anchor;

    // The view sinks to show every layer; after that it is the child's.
    Clip sink("Sink", 1.2f);
    // Starting from the slider's own first value avoids a jump. The clip moves the slider rather
    // than the camera, so the sinking and later changes take the same path through OnSliderChange.
    sink.value([&slider](float degrees) { slider.set_value(degrees); }, {{0, kCloseView.pitch}, {1.2f, kAdmiringTilt}});
    meal.add<ClipPlayer>().add(std::move(sink)).plays_when_shown = true;
}

}  // namespace

void add_finale(const Stage& stage, Manager& manager) {
    Object& meal = add_meal(stage);
    add_tilt(stage, manager, meal);

    Button& done = add_corner_button(stage.ui.canvas, "Done", Icon::Tick, Anchor::kBottomRight, 0, {.diameter = 104});
    done.on_click.add(manager, &Manager::DoneButton);
    done.object().hide().add<PopIn>();
    when_shown(done.object(), [&meal] {
        meal.show();
        sounds().PlayGoodJobSound();
    });
    // The hint waits until the button has finished popping in.
    hint_tap(stage.ui.hints, done.object()).shown_while([&done] { return !is_tweening(done.object()); });
    manager.doneBtn = done.object();

    const DonePopup popup = add_done_popup(stage.ui.canvas);
    // A second tap on Done, in the same corner, must not leave before the show is seen.
    popup.home.interactable = false;
    when_shown(popup.object,
               [&home = popup.home] { home.call_later("Wake", 1, [&home] { home.interactable = true; }); });
    popup.home.on_click.add(manager, &Manager::HomeButton);
    hint_tap(stage.ui.hints, popup.home.object()).shown_while([&home = popup.home] { return has_popped_in(home); });
    // The slide moves the presenter and the sway moves the picture inside it, so the two motions
    // do not fight over one position.
    Object& presenter =
        slides_in(add_anchor(popup.object, Anchor::kBottomLeft, {130, 132}).add_child("Presenter"), {-400, 0, 0});
    sway(add_image(presenter, "Picture", chef_picture(ChefLook::Mina), {}, Vec2(330)).object(),
         {.travel = {0, 7}, .degrees = 3, .period = .8f});
    manager.finalPopup = popup.object;
}

}  // namespace Burger
