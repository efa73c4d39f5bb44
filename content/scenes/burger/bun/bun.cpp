#include "content/scenes/burger/bun/bun.h"

#include "content/props/browning.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/vessels.h"
#include "content/scenes/burger/burger_scenes.h"
#include "engine/ui/button.h"

void build_bun_making(Object& root) {
    using namespace Burger;
    const StationView mixing = stepped_back({on_counter(1.1f) + kUp * .068f, .315f, 26}, .06f);
    const Stage stage = add_sub_stage(root, mixing, kSkyKitchen);
    dress_station(stage, 1.1f, .33f, 0);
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
