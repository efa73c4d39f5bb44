#include "content/scenes/bread/loaf.h"

#include "content/props/browning.h"
#include "content/props/chef.h"
#include "content/props/effects.h"
#include "content/props/food/bakes.h"
#include "content/props/food/eggs.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/staging.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/motion.h"
#include "content/scenes/dough_kitchen/baking.h"
#include "games/donut_bread/kitchen_steps.h"
#include "shell/scene_names.h"

namespace {

constexpr Vec3 kPan{2.9f, .55f, 1.7f};
constexpr float kLoafLength = 2.65f;
constexpr Vec3 kUnbaked{.92f, .6f, .9f}, kBaked{1, 1.02f, 1};
constexpr float kBakingSeconds = 6;
constexpr float kServedStepBack = .25f;

// The can stands on the counter behind the pan, its nozzle to the pan, and tips forward on its front edge to spray; far
// enough back that it does not reach the pan's rim as it tips, and clear of the wall. Seen from above the pan it is
// large, to show over the hint, which points low on it.
void add_greasing(const DoughKitchen& kitchen, MANAGER_BreadMaker& manager) {
    constexpr float kSpotHeight = kPan.y * .26f;
    constexpr float kCan = 1.8f;
    std::vector<Vec3> spots;
    for (float z : {.36f, -.2f})
        for (float x : {-.8f, 0.f, .8f}) spots.push_back({x, kSpotHeight, z});
    const SprayStance behind{.from_spot = {0, -kSpotHeight, 0},
                             .tilt = {-20, 0, 0},
                             .pivot = {0, -kCan / 2, -kSprayCanRadius * kCan / kSprayCanHeight},
                             .turn = -50,
                             .line_z = kPan.z / 2 + .9f,
                             .height = kCan,
                             .grip = .3f};
    Bread_OilSpray& spray = add_oil_spray(kitchen, manager.loafPan, spots, .36f, behind);
    spray.methodGO = manager.object();
    spray.methodToCall = "OilSprayedE";
    manager.oilSpray = spray.object();
}

// The door stands open for the pan. It shuts behind it, and the camera leans in to watch.
void add_baking(const DoughKitchen& kitchen, MANAGER_BreadMaker& manager) {
    Slider& slider = add_slider_bar(kitchen.ui.canvas, "BakingBar");
    Clip bake("Bake", kBakingSeconds);
    bake.value([slider = Ref(slider)](float done) { slider->set_value(done); }, {{0, 0}, {5.6f, 1, Ease::Linear}});
    bake.scale(manager.bread, {{.8f, kUnbaked}, {5, kBaked}});
    auto& animator = manager.object().add<Animator>().add(std::move(bake));
    animator.disable();
    slider.on_value_changed.add([&manager](float) { manager.LoafBakeSliderValueChange(); });
    manager.sliderLoafBake = slider;
    manager._animSliderBaking = animator;

    const auto is_baking = [&] { return animator.is_enabled() && slider.value() < 1; };
    every_step(manager.object(), [&slider, is_baking] { slider.object().set_active(is_baking()); });
    const OvenParts oven = add_counter_oven(kitchen, 0xFF8F7A, is_baking);
    oven.door.set_local_angles(Bread_OvenMachine::kOpen);
    // Level with the loaf, and far enough back that the oven's face stays whole below the bar.
    Object& close_up = add_station(kitchen, "InOven", {{kCounterOvenX, 1.8f, .5f}, 4.65f, -4});
    when(oven.object, is_baking, [=, &close_up] {
        turn(oven.door, Vec3(0), .5f, Ease::InOutSine, .35f);
        glide_to_station(kitchen.camera, close_up, 1.4f, Ease::InOutSine);
        oven.power.material->texture = oven.power.on;
        kitchen.sounds.PlayOvenDoorSound();
    });
    when(
        oven.object, [&slider] { return slider.value() == 1; },
        [&sounds = kitchen.sounds] { sounds.PlayCakeBakeSound(); });

    Bread_PanEnter& pan = add_pan_dragging(kitchen, manager.loafPan, {kPan.x, 1, kPan.z}, manager.object());
    pan.OvenOpenToCall = "StartBakingE";
    when(
        pan.object(), [&pan] { return pan.canIntract; }, [&pan] { pan.TrayInHint->show(); });
}

Model served_slices() {
    Model m = plate(.8f);
    for (int i = 0; i < 2; i++) m.add(bread_slice(.8f), at(.1f - i * .2f, .08f, -.1f - i * .3f).turn(-14).pitch(58));
    return m;
}

// There is no popup: the loaf steams on the table, and a button leads home.
void add_serving(const DoughKitchen& kitchen, MANAGER_BreadMaker& manager) {
    Object& served = kitchen.root.add_child("Served", {kRight * kPanX}).hide();
    add_standing(served, "Slices", {{2.35f, 0, -.3f}}, served_slices());
    add_standing(served, "Butter", {{-2.3f, 0, -.1f}}, butter_dish(1.25f));
    add_particles(served, kUp * 1.3f, rising_steam(.7f));
    add_particles(served, kUp, twinkles(1.4f));

    Object& cheer = kitchen.ui.canvas.add_child("Cheer").hide();
    add_confetti(cheer);
    // The picture ends at her apron's hem, which stands clear above the bottom of the screen as she sways.
    constexpr float kChefPicture = 250, kBelowHem = 28;
    Object& corner =
        add_anchor(cheer, Anchor::kBottomLeft, {kChefPicture / 2, kChefPicture / 2 + kBelowHem}).add_child("Chef");
    corner.add<PopIn>(.4f);
    sway(add_image(corner, "Picture", chef_picture(ChefLook::Granny), {}, Vec2(kChefPicture)).object(), {.degrees = 3});
    Button& home =
        add_round_button(add_anchor(cheer, Anchor::kBottomRight, {-92, 92}), "Home", Icon::Home, {}, {.diameter = 132});
    home.object().add<PopIn>(1);
    home.on_click.add([] { load_scene(kHubScene); });
    hint_tap(kitchen.ui.hints, home.object()).shown_while([&home] { return !is_tweening(home.object()); });

    // A narrower screen would cut the plates beside the pan, so there the view steps back as the loaf is served.
    const float narrow = narrowness(16.f / 9);
    StationView wider = kPanView;
    wider.distance *= 1 + kServedStepBack * narrow;
    Object& served_view = add_station(kitchen, "ServedView", wider);

    const auto is_served = [&manager] {
        return manager.sliderLoafBake->value() == 1 && manager.loafPan->position().x == kPanX;
    };
    when(manager.object(), is_served, [&, narrow, &camera = kitchen.camera, &sounds = kitchen.sounds] {
        set_all_active({served, cheer}, true);
        sounds.PlayGoodJobSound();
        if (narrow > 0) glide_to_station(camera, served_view, .8f, Ease::InOutSine);
    });
}

}  // namespace

void add_loaf(const DoughKitchen& kitchen, MANAGER_BreadMaker& manager) {
    Object& pan = add_standing(kitchen.root, "LoafPan", {kRight * kPanX}, tray(kPan, 0xC4B0FA)).hide();
    manager.loafPan = pan;
    manager.breadInitialPos = kitchen.root.add_child("PanPlace", {kRight * kPanX});
    manager.breadBakingInitialPos = kitchen.root.add_child("OnOvenDoor", {kOnOvenDoor});
    manager.breadBakingPos = kitchen.root.add_child("OnOvenShelf", {kOnOvenShelf});
    manager.bread = pan.add_child("Loaf", {.at = kUp * kPan.y * .25f, .scale = kUnbaked}).hide();
    manager.matLoafBaked = browning_material();
    attach_baking(manager.bread, share(bread_loaf(kLoafLength).merged()), kBreadDough, manager.matLoafBaked);
    add_greasing(kitchen, manager);
    add_baking(kitchen, manager);
    add_serving(kitchen, manager);
}
