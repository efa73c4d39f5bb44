#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/grill.h"
#include "content/props/kitchen/stove.h"
#include "content/scenes/burger/patty/patty.h"
#include "content/sound/effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/ray_cast.h"
#include "games/burger/stove.h"

namespace Burger {

namespace {

constexpr Vec3 kStovePlace = on_counter(.28f, 1.02f);
constexpr float kStoveWidth = .21f, kGrillWidth = .26f;
constexpr float kPanRadius = .1f, kPattyRadius = .048f;
constexpr Vec3 kKnobOnGrill{.307f * kGrillWidth, .173f * kGrillWidth, -.35f * kGrillWidth};

// The stove seen whole, and nearer while the food cooks.
constexpr StationView kStoveView{kStovePlace + Vec3(0, .075f, -.03f), .42f, 25};
constexpr StationView kStoveZoomedView{kStovePlace + Vec3(0, .078f, -.04f), .32f, 30};

// On screens wider than 2:1 the whole view comes nearer and leans a little left, so that the corner of the mat of the
// stations on its right stays out of the picture, and looks a little higher, to keep the top of the window's rod whole.
StationView whole_stove_view() {
    const float wide = 1 - ramp(0, .25f, narrowness(20.f / 9));
    StationView view = kStoveView;
    view.target.x -= .02f * wide;
    view.distance -= .04f * wide;
    view.target.y += .008f * wide;
    return view;
}

// A closed box round the flat of the pan, which the patty bounces about in. The walls keep it clear of the stove's
// knob, whose edge under the pan's front would lift it; the floor and the lid hold it at its height whatever it meets.
void add_pan_walls(Object& pan) {
    constexpr int kWalls = 12;
    constexpr float kInside = kPanRadius * .78f, kThickness = .06f, kHeight = .2f;
    constexpr float kMiddle = kPanRadius * kPanFloor, kClearance = kPattyRadius + .004f;
    const auto add_wall = [&pan](Vec3 angles, Vec3 size, Vec3 center) {
        Object& wall = pan.add_child("PanWall", {.angles = angles});
        wall.layer = kUntouchableLayer;
        wall.add<BoxCollider>(size, center);
    };
    for (int i = 0; i < kWalls; ++i) {
        add_wall({0, i * 360.f / kWalls, 0}, {.1f, kHeight, kThickness}, {0, 0, kInside + kThickness / 2});
    }
    for (float side : {-1, 1}) {
        add_wall({}, {kHeight, kThickness, kHeight}, kUp * (kMiddle + side * (kClearance + kThickness / 2)));
    }
}

void add_patty_pan(const Stage& stage, Burger_PattyManager& manager) {
    Object& pan = add_model(stage.root, "StovePan", {kStovePlace + kUp * kStoveWidth * kStoveHeight},
                            frying_pan(kPanRadius).transform(at().turn(-20)));
    add_pan_walls(pan.hide());
    manager.stoveFryingPan = pan;

    // The patty floats on its fat: it slides and slows, and never falls or tips.
    stage.root.add<PhysicsSettings>().scale = 10;
    Object& object = pan.add_child("FryingPatty", {kUp * kPanRadius * kPanFloor});
    object.add<SphereCollider>(kPattyRadius);
    auto& body = object.add<RigidBody>();
    body.uses_gravity = body.tumbles = false;
    body.friction = 0;
    body.bounce = .7f;
    body.drag = .8f;
    add_by_meat(object, manager, [&](Object& looks, Meat meat) -> Object& {
        return add_cooking(looks, raw_patty(meat, kPattyRadius * 2), cooked_patty(meat, kPattyRadius * 2),
                           manager.matFried);
    });

    auto& patty = object.add<Burger_Patty>();
    patty.rb = body;
    patty.borders = add_ring_marker(object, kUp * .006f, kPattyRadius * 1.14f).hide();
    hint_tap(stage.ui.hints, {patty.borders, kUp * .01f}).shown_while([&patty] { return patty._force == Vec3(0); });
    manager._burgerPatty = patty;
}

// The glow swells, and then breathes until it is stopped.
Slider& add_coal_slider(Object& grill) {
    Slider& slider = grill.add_child("CoalSlider").add<Slider>();
    const auto glow = [&slider](float value) { slider.set_value(value); };
    Clip kindle("Kindle", 1.5f), burn("Burn", 1.2f);
    kindle.value(glow, {{0, 0}, {1.5f, 1}});
    burn.value(glow, {{0, 1}, {.6f, .75f}, {1.2f, 1}}).looping();
    slider.object().add<Animator>().add(std::move(kindle), "Burn").add(std::move(burn)).disable();
    return slider;
}

Object& add_steam(const Stage& stage, const Burger_PattyManager& manager) {
    Object& steam = stage.root.add_child("Steam", {kStovePlace + kUp * .08f}).hide();
    add_particles(steam, kUp * .02f, rising_steam(.045f));
    add_particles(steam, Vec3(0), sizzling_fat(.085f));
    when_shown(steam, [&steam, &manager, &sizzle = add_sound(steam, effects::frying)] {
        if (manager._pattyType == Meat::Steak) steam.set_position(manager.steakPan->position() + kUp * .01f);
        play_effect(sizzle);
    });
    return steam;
}

// The grill stands in the stove's place for a steak, with props of its own. Its side handles reach far out and stand
// nearer the viewer than the props against the wall, so that props just beside them seem to touch them: these stand
// well beyond, and on narrower screens the views step back to keep them whole.
void add_grill_station(const Stage& stage, Burger_PattyManager& manager, const StoveParts& stove, Object& dressing) {
    const float narrow = narrowness(20.f / 9);
    // The props on the right would be cut at the edge of the steak's view on screens wider than about 1.9:1.
    const DressedSides sides = narrow < .4f ? DressedSides::Left : DressedSides::Both;
    Object& props = dress_station(stage, kStovePlace.x, .56f - .1f * narrow, 2, sides).hide();
    StationView whole = stepped_back(whole_stove_view(), .1f);
    whole.pitch += 2 * narrow;
    // Between about 2.1:1 and 16:9 it leans a little left, where the cup beyond the grill would show a sliver at the
    // right.
    whole.target.x -= .025f * ramp(.08f, .12f, narrow) * ramp(.5f, .4f, narrow);
    const StationView zoomed = stepped_back(kStoveZoomedView, .18f);

    const GrillParts grill = add_grill(stage.root, {kStovePlace}, kGrillWidth, 0x5FB8F5);
    grill.object.hide();
    manager.sliderCoal = add_coal_slider(grill.object);
    manager.matCoalBurning = grill.glow;
    manager.steakFryingPanPos = stage.marker(kStovePlace + kUp * kGrillWidth * kGrillHeight);
    when_shown(manager.steakPan, [&manager, &dressing, &props, whole, zoomed, &hob = stove.object,
                                  &coals = grill.object, &knob = stove.knob.object] {
        knob.set_parent(coals.show());
        knob.set_pose({kKnobOnGrill});
        hob.hide();
        dressing.hide();
        props.show();
        manager.fryingCamPos->set_pose(whole.pose());
        manager.zoomFryingCamPos->set_pose(zoomed.pose());
    });
}

}  // namespace

void add_frying(const Stage& stage, Burger_PattyManager& manager) {
    // The pan's handle fills the stove's right, where props would seem to touch it. The nearer view steps back on
    // narrower screens, so that the props on the left are whole.
    manager.fryingCamPos = stage.station(whole_stove_view());
    manager.zoomFryingCamPos = stage.station(stepped_back(kStoveZoomedView, .08f));
    Object& dressing = dress_station(stage, kStovePlace.x, .28f, 2, DressedSides::Left);

    const StoveParts stove = add_stove(stage.root, {kStovePlace}, kStoveWidth);
    add_grill_station(stage, manager, stove, dressing);
    add_patty_pan(stage, manager);

    auto& knob = stove.knob.object.add<Burger_StoveBtn>();
    wire_switch(knob, stove.knob, "StoveKnob");
    knob.hintGO = hint_tap(stage.ui.hints, knob.object()).hidden();
    knob.hintGO2 = hint_tap(stage.ui.hints, knob.object()).hidden();
    knob.potSteamParticle = add_steam(stage, manager);
    knob._manager = manager;
    every_step(stove.object,
               [&knob, &flame = stove.flame] { flame.set_active(knob.mat->texture == knob.texButtonOn); });
    manager._stoveBtn = knob;

    manager.sliderForFry = add_cooking_bar(stage, 9.8f);
    manager.sliderForSteak = add_cooking_bar(stage, 6.8f);
    manager.sliderForFry->on_value_changed.add(manager, &Burger_PattyManager::SliderValueChange);
    manager.sliderForSteak->on_value_changed.add(manager, &Burger_PattyManager::SteakSliderValueChange);
    manager.sliderCoal->on_value_changed.add(manager, &Burger_PattyManager::CoalSliderValueChange);
}

}  // namespace Burger
