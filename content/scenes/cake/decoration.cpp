#include "content/scenes/cake/decoration.h"

#include "content/props/effects.h"
#include "content/props/party_table.h"
#include "content/props/staging.h"
#include "content/props/ui/hint_hand.h"
#include "content/scenes/bakery/end_show.h"
#include "content/scenes/bakery/table_view.h"
#include "content/scenes/cake/decoration/cake_shape.h"
#include "content/scenes/cake/decoration/decorating.h"
#include "content/scenes/cake/decoration/toppers.h"
#include "content/sound/effects.h"
#include "content/sound/touch_sound.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "presentation/camera_zoom_touch.h"

namespace {

// Aimed to the right of the cake, which puts it in the middle of what the side bar leaves free. On a narrower screen it
// steps back a little, to leave room beside the cake for the balloons.
TableView decorating_view() {
    return {.target = kTablePlace + Vec3(0.22f, 0.55f, 0), .distance = 2.2f + .15f * narrowness(16.f / 9), .pitch = 22};
}
// On the narrower screens the bunch stands behind the cake, its gift hidden and its balloons small and straight above
// its back, left of the middle: clear of the buttons in the corner however far the child tips the view to look down.
constexpr BalloonPlaces kBalloons{.wide = {}, .narrow = {.at = {-.28f, 0, .75f}, .height = .55f, .lift = {0, .42f, 0}}};
// Within the camera's glide to the table, so that the picture is at rest when the first side bar slides in.
constexpr float kArrivalTime = .95f;
constexpr float kSecondsPerTurn = 20;

// The zoom works in silence; a soft ratchet says that the fingers move the lens. Only a step in which a finger moved
// counts, so that a change made by anything else while the fingers rest is not heard. Turning the cake and tilting the
// view by one finger make no sound at all.
void add_zoom_sound(Object& controls, Camera& camera) {
    const auto pinching = [] { return touches().size() == 2 && touches().front().phase == Touch::Phase::Moved; };
    add_turn_sound(
        controls, effects::turn_tick, [&camera] { return camera.field_of_view; }, pinching, 10);
}

Object& add_manual_controls(const Bakery& bakery, Cake_Manager& manager) {
    Object& controls = bakery.root.add_child("ManualControls").hide();
    controls.add<CameraZoomTouch>().myCamera = bakery.rig.camera;

    Object& one_finger = controls.add_child("OneFinger");
    every_step(controls, [&one_finger] { one_finger.set_active(touches().size() < 2); });
    auto& rotate = one_finger.add_child("CameraRotate").add<CakeAndCameraRotate>();
    rotate.myCameraAnchor = bakery.rig.anchor;
    rotate.cake = manager.cakeParent;
    rotate._cakeTurnTween = manager._tweenRotOfCake;
    rotate._cakeManager = manager;
    manager.cameraRotate = rotate.object();
    add_zoom_sound(controls, bakery.rig.camera);
    return controls;
}

RayCastToCake& add_picker(const Bakery& bakery, Cake_Manager& manager) {
    auto& picker = bakery.root.add_child("CakePicker").hide().add<RayCastToCake>();
    picker.camera = bakery.rig.camera;
    picker._cakeAndCameraRotate = manager.cameraRotate->require<CakeAndCameraRotate>();
    picker._cakeManager = manager;
    manager.rayCastToCakeGO = picker.object();
    add_ray_catchers(picker.object(), kTablePlace);
    steer_lens(picker.object(), bakery.rig, decorating_view(), kArrivalTime);
    return picker;
}

ParticleSystem& add_sparkles(Object& root) {
    ParticleRecipe recipe = sparkle_burst(0.4f);
    recipe.plays_when_shown = false;
    return add_particles(root, kCakeTop, recipe);
}

void add_buttons(Object& parent, Object& bars, Cake_Manager& manager) {
    const StateButtons buttons = add_state_buttons(
        parent, manager, [&manager] { return manager._cakeGameState != CakeState::Masking; },
        [&manager] { return manager._cakeGameState != CakeState::TopDecoration; });
    buttons.previous.on_click.add(manager, &Cake_Manager::PreviousState);
    buttons.next.on_click.add(manager, &Cake_Manager::NextState);
    Button& done = add_done_button(bars);
    done.on_click.add(manager, &Cake_Manager::GameplayEnd);
    manager.doneBtn = done.object();
}

void add_finale(const Bakery& bakery, Cake_Manager& manager) {
    const EndShow show = add_end_show(bakery, manager, kTablePlace, kStandHeight + kCakeHeight + kTopperHeight);
    manager.fireWorkGO = show.fireworks;
    manager.finalPopup = show.popup;
    // Once the manager has stopped its turning, the cake shows the front of its topper.
    when_shown(show.fireworks,
               [&manager] { turn(manager.cakeParent, kCakeFacingFront, 2, Ease::InOutSine, manager.animSpeed); });
}

}  // namespace

void add_hints(const Decorating& decorating, CakeState state, const SideBar& bar, std::function<bool()> has_tried) {
    Cake_Manager& manager = decorating.manager;
    const auto is_waiting = [state, &manager, &tray = bar.object] {
        return manager._cakeGameState == state && tray.is_active() && tray.local_position().x == 0;
    };
    Object& layer = decorating.bakery.ui.hints;
    const Vec3 goal = state == CakeState::SideTopping ? kCakeFoot + Vec3(0, kCakeHeight / 2, -kCakeRadius) : kCakeTop;
    hint_drag(layer, bar.items.at(0).object, goal).shown_while([=] { return is_waiting() && !has_tried(); });
    const Ref<Object> way_on = state == CakeState::TopDecoration ? manager.doneBtn : manager.forwardStateBtn;
    hint_tap(layer, way_on).shown_while([=] { return is_waiting() && has_tried(); });
}

void add_decoration(const Bakery& bakery, Cake_Manager& manager) {
    Object& party = add_party_table(bakery.root, kTablePlace, kBalloons);
    raise_wall_behind(party, bakery.rig.lens);
    const TexturePtr frosting = Texture::render_target(512, 512);
    Object& cake = add_cake(bakery.root, frosting);
    manager.cakeParent = cake;
    manager._tweenRotOfCake = add_spin(cake, {0, -360, 0}, kSecondsPerTurn);

    Object& controls = add_manual_controls(bakery, manager);
    Object& bars = bakery.ui.canvas.add_child("Bars");
    Object& buttons = bakery.ui.canvas.add_child("StateButtons");
    add_buttons(buttons, bars, manager);
    // The buttons are there exactly while the child is free to look round: not in the photo mode, nor in the end show.
    every_step(bakery.root, [&controls, &manager] { controls.set_active(manager.forwardStateBtn->is_active()); });

    const Decorating decorating{bakery, manager, cake, add_picker(bakery, manager), bars, add_sparkles(bakery.root)};
    add_frosting_bar(decorating, frosting);
    add_fruit_bar(decorating);
    add_drop_bars(decorating);
    add_photo_mode(decorating, buttons, party);
    add_finale(bakery, manager);
}
