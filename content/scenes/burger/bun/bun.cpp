#include "content/scenes/burger/bun/bun.h"

#include "content/props/browning.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/vessels.h"
#include "content/scenes/burger/burger_scenes.h"
#include "engine/ui/button.h"

namespace Burger {

namespace {

// Right of where the things to pour wait stand a utensil pot or a low fruit bowl, so that each of those things is seen
// apart from them, and either wholly in or wholly out of the oven's view beyond; the tall pot only where the trays'
// views keep it whole, and far enough left that the oven's view leaves it out. The bowl stands where it shows above or
// beside the oil spray's cap: on a 4:3 screen back against the wall, on wider ones before it, where the oven's view
// leaves it out. On the widest screens, where the oven's view shows the pot and the bowl whole, the bowl stands before
// the pot, and the pot far enough right to stay clear of the milk; the plant and the butter move left, where the
// mixer's view shows them whole. On a 4:3 screen the butter would be cut at the edge of the trays' views, and is left
// out. Between about 2.1:1 and 16:9 the plant and the butter move right, beyond the edge of the mixer's view, the more
// so the wider the screen.
void dress_mixing_place(const Stage& stage) {
    constexpr float kMiddle = 1.1f;
    const float narrow = narrowness(20.f / 9);
    const bool widest = narrow < .12f, between = !widest && narrow < .45f;
    const float left = widest ? -.09f : between ? .05f + .03f * ramp(.25f, .12f, narrow) : 0;
    std::vector<WallProp> props{{wall_plant(), .893f + left - kMiddle, true}};
    if (narrow < .85f) props.push_back({wall_butter_dish(), .839f + left - kMiddle, false});
    if (widest) {
        props.push_back({wall_utensil_pot(), 1.415f - kMiddle, true});
        props.push_back({wall_fruit_bowl(), 1.44f - kMiddle, false});
    } else if (narrow > .85f) {
        props.push_back({wall_fruit_bowl().scale(.85f), 1.375f - kMiddle, true});
    } else if (narrow >= .6f) {
        props.push_back({wall_utensil_pot(), 1.36f - kMiddle, true});
    } else if (between) {
        props.push_back({wall_fruit_bowl(), 1.295f + .25f * (narrow - .12f) - kMiddle, false});
    } else {
        props.push_back({wall_fruit_bowl(), 1.39f - kMiddle, false});
    }
    dress_by_hand(stage, kMiddle, props);
}

}  // namespace

}  // namespace Burger

void build_bun_making(Object& root) {
    using namespace Burger;
    const StationView mixing = stepped_back({on_counter(1.1f) + kUp * .068f, .315f, 26}, .06f);
    // The low views at the tray and the oven would cut at their top or sides any shelf they show, so only two hang:
    // right of the window beside the dough's rising place, out of the mixer's view, and over the mixer, which only the
    // mixer's views show. On screens of 16:10 or wider the views at the tray and the bowl would cut that one, and only
    // the first hangs.
    const std::vector<float> shelves = narrowness(20.f / 9) > .72f ? std::vector{-.4f, .58f} : std::vector{-.4f};
    const Stage stage = add_sub_stage(root, mixing, kSkyKitchen, shelves);
    dress_mixing_place(stage);
    add_model(root, "Mat", {on_counter(1.09f, .965f) - kUp * kMatThickness}, place_mat({.54f, .23f}, 0x7FDDD0));

    auto& manager = root.add_child("BunMakingManager").add<BunMakingManager>();
    manager.cameraGO = stage.camera;
    manager.camInitial = stage.station(stepped_back({on_counter(1.1f) + kUp * .035f, .3f, 27}, .06f));
    manager.matCookedBun = browning_material();

    manager.bowl = add_standing(root, "MixingBowl", {kMixingPlace}, mixing_bowl(kBowlRadius));
    Object& contents = manager.bowl->add_child("Mixture").add_child("Contents");
    add_ingredients(stage, manager, contents);
    add_eggs(stage, manager, contents);
    Object& dough = add_blender_station(stage, manager, contents);
    add_rise(stage, manager);
    add_tray(stage, manager, dough);
    add_oven_station(stage, manager);

    const NextPopup popup = add_next_popup(stage, "Fresh buns!");
    popup.next.on_click.add(manager, &BunMakingManager::NextButton);
    manager.finalPopup = popup.object;
}
