#include "content/scenes/burger/table/table.h"

#include "content/props/food/eggs.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/ui/settings_panel.h"
#include "content/scenes/burger/burger_scenes.h"
#include "content/scenes/burger/meats.h"
#include "content/sound/controllers.h"
#include "shell/fade.h"

namespace Burger {

namespace {

constexpr KitchenTheme kDiner{0xFFF0B8, 0xFF9C8F, 0xF2B878, 0x7FDDD0, 0xBFE8FF, 0x2FC8A5, 0x7CD0FF};
constexpr StationView kWideView{on_table(1.09f) + Vec3(0, .055f, 0), .37f, 24};

// All behind the lane along which the plates slide. The cookie jar stands only where the wide view and the close ones
// show it whole, on every screen but a 4:3 one. Right of the bottles the side bars would cover whatever stood there;
// on screens narrower than 16:9 they would cover the second bottle too, so there only the first stands, the further
// left the narrower the screen, between the burger and the bar of toppings.
void dress_table(const Stage& stage) {
    const float narrow = narrowness(20.f / 9);
    Model m;
    m.add(place_mat({.46, .21}, 0x52BDF5), at(0, -kMatThickness, -.01));
    if (narrow < .85f) m.stand(jar(.085, JarFilling::Cookies, 0x5BC0F8), at(-.275, 0, .17));
    m.stand(small_bowl(.042, 0x8EDB9C), at(-.2, 0, .15));
    for (int i = 0; i < 3; ++i) m.add(tomato(.036), at(polar(i * 2.1f, .016, .018) + Vec3(-.2, 0, .15)));
    const float clear_of_bars = .07f * ramp(.5f, 1, narrow);
    m.stand(squeeze_bottle(.1, {"", Emblem::Tomato, 0xFF9A55}, 0xF0332E), at(.165f - clear_of_bars, 0, .16));
    if (narrow < .5f) m.stand(squeeze_bottle(.1, {"", Emblem::Star, 0xFF9A55}, 0xFFD12E), at(.22, 0, .15));
    add_model(stage.root, "Dressing", {on_table(1.09f)}, m);
}

}  // namespace

void add_groceries(const Stage& stage, BurgerMakingMANAGER& manager) {
    Model baking;
    baking.stand(mixing_bowl(.056, 0x5FC6FA), at(0, 0, -.015)).add(whisk(.1), at(0, .012, -.015).roll(-24));
    baking.stand(flour_bag(.1), at(-.085, 0, .035).turn(-12)).stand(egg_box(.026, 4), at(-.09, 0, -.05).turn(10));
    Object& items = add_model(stage.root, "BunItems", {on_table(1.075f)}, baking);
    auto& collider = items.add<BoxCollider>(Vec3(.2f, .1f, .14f), Vec3(-.035f, .05f, 0));
    collider.disable();
    auto& item = items.add<BunMakerItem>();
    item.canIntract = true;
    item._manager = manager;
    item.methodToCall = "SwitchToBunMakerE";
    hint_tap(stage.ui.hints, {items, kUp * .035f}).shown_while([&] {
        return collider.is_enabled() && item.canIntract;
    });
    manager.bunMakerItems = items;

    Model frying;
    frying.stand(frying_pan(.055), at().turn(-35)).add(raw_cut(Meat::Steak, .07), at(0, .004, 0));
    manager.pattyMakerItems = add_model(stage.root, "PattyItems", {on_table(1.215f)}, frying);
}

}  // namespace Burger

void build_burger(Object& root) {
    using namespace Burger;
    auto& manager = root.add_child(kManagerName).add<BurgerMakingMANAGER>();
    add_burger_sound(root);
    // The pause button and the settings stay while another scene runs. The fade goes, or it would cover that scene.
    const Interface ui = add_level_interface(root, FadeKind::None);
    add_settings_panel(root, DishFamily::Burger);
    Object& level = root.add_child("Level");
    manager.thisLevelParent = level;
    manager._fade = add_fade(level).object().require<Fade>();

    const StationView wide = stepped_back(kWideView, .08f);
    // The close views cut at their top any shelf that they show, and the wide view shows no place beyond them where a
    // shelf stands whole: the wall hangs none.
    const Stage stage = add_stage(level, ui, wide, kDiner, kTableTop, {});
    manager.cameraGO = stage.camera;
    manager._particleSimulate = stage.stars;
    manager.camPosInitital = stage.station(wide);
    manager.camPosMasking = stage.station(stepped_back(kCloseView, .04f));

    dress_table(stage);
    add_story(stage, manager);
    add_groceries(stage, manager);
    add_plates(stage, manager);
    add_sauce_bar(stage, manager);
    add_topping_bar(stage, manager);
    add_finale(stage, manager);
}
