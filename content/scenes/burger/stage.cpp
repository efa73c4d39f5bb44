/*
 * Builds the room, camera and star burst that a burger scene plays in, and supplies small helpers
 * that dress that scene and give its objects touch, motion and sound. add_sub_stage first adds
 * sound, fade and an interface of its own, then hands over to add_stage, which returns a Stage of
 * references into the object tree. Later helpers take that Stage or a plain object. Behaviour that
 * lasts beyond the call lives in callbacks hung on objects, with any remembered state kept inside
 * the callback.
 */
#include "content/scenes/burger/stage.h"

#include "content/props/food/eggs.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/ui/bars.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/popups.h"
#include "content/props/wiring.h"
#include "content/sound/controllers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "games/common/two_press_switch.h"

namespace Burger {

namespace {

// As tall as the tallest of a station's props, and how far before and behind the wall line they stand.
constexpr float kPropHeight = .12f, kPropDepth = .3f * kPropHeight;

Object& add_camera(Object& root, const StationView& view) {
    Object& object = root.add_child("Camera", view.pose());
    object.tag = kMainCameraTag;
    object.add<AudioListener>();
    Camera& camera = object.add<Camera>();
    // The near plane has to stay closer than the star effects, which hang only .17 and .3 in front
    // of the camera.
    camera.near_plane = .04f;
    camera.far_plane = 4;
    return object;
}

// They hang before the camera, so that they suit every station.
ParticleSimulate& add_stars(Object& root, Object& camera) {
    auto& stars = root.add_child("Stars").add<ParticleSimulate>();
    stars.particle = add_particles(camera, {0, 0, .17f}, sparkle_burst(.045f));
    stars.particle->object().hide();
    stars.doneParticle = add_fireworks(camera, {0, .06f, .3f}, .42f).hide();
    return stars;
}

}  // namespace

Stage add_stage(Object& root, const Interface& ui, const StationView& view, const KitchenTheme& theme,
                float counter_top, std::vector<float> shelves, std::vector<float> windows) {
    // The wood is laid below the height asked for: a counter_top of -.33 gives a surface at
    // -.3319.
    add_kitchen_room(root, {.left = -1.2f,
                            .right = 2.7f,
                            .back = 1.2f,
                            .counter_front = .68f,
                            .front = -.2f,
                            .floor = -.75f,
                            .counter_top = counter_top - kMatThickness,
                            .ceiling = .5f,
                            .scale = .17f,
                            .windows = std::move(windows),
                            .shelves = std::move(shelves),
                            .theme = theme});
    Object& camera = add_camera(root, view);
    return {root, ui, camera, add_stars(root, camera)};
}

Stage add_sub_stage(Object& root, const StationView& view, const KitchenTheme& theme, std::vector<float> shelves,
                    std::vector<float> windows) {
    add_sound_controller(root);
    add_fade(root);
    return add_stage(root, add_interface(root), view, theme, kCounter, std::move(shelves), std::move(windows));
}

// Works on its own copy of the view and reads the narrowness once, at the call. With an extra of
// .08, a distance of .28 becomes .36 at narrowness 1 and .32 at .5.
StationView stepped_back(StationView view, float extra) {
    view.distance += extra * narrowness(20.f / 9);
    return view;
}

Object& dress_station(const Stage& stage, float x, float clear_width, int variant, DressedSides sides) {
    return add_model(stage.root, "Dressing", {on_counter(x, 1.125f)},
                     station_dressing(clear_width, kPropHeight, variant, sides));
}

void dress_by_hand(const Stage& stage, float x, const std::vector<WallProp>& props) {
    if (props.empty()) return;
    Model m;
    // All props merge into one model. kPropDepth is .036, so tall ones stand at z 1.161 and low
    // ones at 1.089; a prop at exactly 0 turns like those on the right.
    for (const WallProp& prop : props)
        m.stand(prop.model, at(prop.along, 0, prop.is_tall ? kPropDepth : -kPropDepth).turn(prop.along < 0 ? -14 : 14));
    add_model(stage.root, "Dressing", {on_counter(x, 1.125f)}, m);
}

// These sizes follow kPropHeight, so changing it rescales them together: .12 for the plant and the
// utensil pot, .09 for the cookie jar and the butter dish.
Model wall_plant() { return potted_plant(kPropHeight); }
Model wall_utensil_pot() { return utensil_pot(kPropHeight); }
Model wall_cookie_jar() { return jar(.75f * kPropHeight, JarFilling::Cookies, 0x5BC0F8); }
Model wall_fruit_bowl() { return fruit_bowl(.34f * kPropHeight); }
Model wall_butter_dish() { return butter_dish(.75f * kPropHeight); }

NextPopup add_next_popup(const Stage& stage, std::string cheer) {
    const DonePopup popup = add_done_popup(stage.ui.canvas, {.cheer = std::move(cheer)});
    // The popup's home button becomes the Next button by taking a new name and picture; the caller
    // still has to add what a click does.
    Object& button = popup.home.object();
    button.name = "Next";
    button.require<Image>().sprite = button_picture(Icon::Next, {.diameter = 132, .tone = palette::kGreen});
    hint_tap(stage.ui.hints, button).shown_while([&next = popup.home] { return has_popped_in(next); });
    return {popup.object, popup.home};
}

BoxCollider& add_grip(Object& object, Vec3 size, Vec3 centre) {
    add_kinematic_body(object);
    auto& collider = object.add<BoxCollider>(size, centre);
    collider.as_trigger();
    return collider;
}

BoxCollider& make_pressable(const PowerSwitch& look, std::string name, Click click) {
    look.object.name = std::move(name);
    if (click == Click::Heard) {
        // The click is heard when the face's texture differs from that of the step before, so it
        // sounds for switching on and off alike. Starting from the off picture keeps a switch that
        // is off silent at the first step.
        every_step(look.object, [face = look.material, last = look.off]() mutable {
            if (std::exchange(last, face->texture) != face->texture) sounds().PlayButtonTapSound();
        });
    }
    return look.object.add<BoxCollider>(Vec3(.066f, .066f, .04f));
}

void wire_switch(TwoPressSwitch& knob, const PowerSwitch& look, std::string name, Click click) {
    wire_faces(knob, look);
    knob.canIgniteOn = false;
    make_pressable(look, std::move(name), click);
}

// The resting place is read at this call, so position the object beforehand. Only the first
// showing slides; later ones leave the object where it is.
Object& slides_in(Object& object, Vec3 from, float seconds) {
    when_shown(object, [&object, from, seconds, place = object.local_position(), arrived = false]() mutable {
        if (!std::exchange(arrived, true))
            glide(object.set_local_position(place + from), place, seconds, Ease::OutCubic);
    });
    return object;
}

// The scale is zeroed only here, so a second showing starts from whatever size the first one left.
Object& add_growing(Object& parent, Vec3 place, const Model& model, float seconds, float delay) {
    Object& object = add_model(parent, "Growing", {.at = place, .scale = Vec3(0)}, model).hide();
    when_shown(object, [&object, seconds, delay] { resize(object, Vec3(1), seconds, Ease::OutSine, delay); });
    return object;
}

Object& add_ring_marker(Object& parent, Vec3 place, float radius) {
    Model dashes;
    // Scaling by the radius comes first, so the other sizes are in radii. Twelve steps of 30
    // degrees lie about .52 apart along the circle, and dashes of .34 leave gaps between them.
    for (int i = 0; i < 12; ++i) {
        dashes.add(capsule(.06f, .34f, 6), at().scale(radius).turn(i * 30).move(0, 0, -1).roll(90), unlit(0xFFF27A));
    }
    return sway(add_model(parent, "RingMarker", {place}, dashes), {.swell = .06f, .period = 1});
}

Object& add_cooking(Object& parent, const Model& raw, const Model& cooked, const MaterialPtr& overlay) {
    Object& food = add_model(parent, "Food", {}, raw);
    // The skin is slightly larger than the raw food, so that their surfaces do not coincide and
    // flicker. Merging it into one mesh lets the single overlay material cover it all.
    food.add_child("Cooked", {.scale = Vec3(1.015f)}).add<MeshRenderer>(share(cooked.merged()), overlay);
    return food;
}

Slider& add_cooking_bar(const Stage& stage, float seconds) {
    Slider& slider = add_slider_bar(stage.ui.canvas, "CookingBar");
    Object& bar = slider.object();
    Clip cook("Cook", seconds);
    cook.value([&slider](float done) { slider.set_value(done); }, {{0, 0}, {seconds, 1, Ease::Linear}});
    cook.call(seconds, [] { sounds().PlayCakeBakeSound(); });
    Animator& animator = bar.add<Animator>().add(std::move(cook));
    animator.disable();
    // This runs on the stage's root because it switches the bar itself on and off. Once the slider
    // reaches 1 the bar hides, even if the animator is still enabled.
    every_step(stage.root, [&] { bar.set_active(animator.is_enabled() && slider.value() < 1); });
    return slider;
}

AudioSource& add_sound(Object& object, const AudioClipPtr& clip) {
    auto& source = object.add<AudioSource>();
    source.clip = clip;
    // A clip whose loop_from is 0 plays once; the clip must not be null.
    source.loop = clip->loop_from > 0;
    return source;
}

void sound_while(Object& object, const AudioClipPtr& clip, std::function<bool()> condition) {
    // The source is added once, and only a change of the condition acts: false, true, true, false
    // gives one start and, for a loop, one stop. A sound that does not loop plays to its end.
    every_step(object, [&source = add_sound(object, clip), condition, held = false]() mutable {
        const bool holds = condition();
        if (std::exchange(held, holds) == holds) return;
        if (holds) play_effect(source);
        if (!holds && source.loop) source.stop();
    });
}

}  // namespace Burger
