#include "content/scenes/donut/donut_scene.h"

#include "content/props/dishes/dishes.h"
#include "content/props/kitchen/dressing.h"
#include "content/props/kitchen/packets.h"
#include "content/props/kitchen/vessels.h"
#include "content/props/ui/banner.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/pictures.h"
#include "content/scenes/donut/stations.h"
#include "content/scenes/dough_kitchen/baking.h"
#include "content/scenes/dough_kitchen/mixer_station.h"
#include "games/donut_bread/gameplay_selection.h"

namespace {

constexpr std::array kThemes{kBerryKitchen, kMintKitchen, kPeachKitchen};  // by cooking path
constexpr Vec2 kCard{220, 240};

int chosen_path() { return std::clamp(static_cast<int>(gameplay_selection::_DonutGPType.get()), 0, 2); }

void add_room(const DoughKitchen& kitchen) {
    KitchenRoom room = dough_room();
    room.left = kFryerX - 13;
    room.right = kCounterOvenX + 11;
    // The window beside the donut machine stands whole left of its open lid on 4:3. The tray's window hangs left of
    // where the oven's view begins even on the widest screen, and its shelf further left to make room. The oven's
    // shelf is seen whole from about 16:10 up, and the mixer's from a little narrower; on a narrower screen,
    // whose side would cut them, they hang out of view.
    const float oven_shelf = is_as_wide_as(1.6f) ? 4.2f : 6.8f, mixer_shelf = is_as_wide_as(1.55f) ? 3.8f : 6.3f;
    room.windows = {kFryerX - 1.8f, kMachineX - 3.2f, kBagX - .7f,         -2.9f,
                    kMixerX - 3.4f, kPanX + .9f,      kCounterOvenX - 4.6f};
    room.shelves = {kFryerX + 2.6f, kMachineX + 3.7f,          kBagX + 3.6f, 3, kMixerX + mixer_shelf,
                    kPanX - 1.4f,   kCounterOvenX + oven_shelf};
    room.theme = kThemes.at(chosen_path());
    add_kitchen_room(kitchen.root, room);
    // On narrower screens the props close in on the stations, to keep whole in the picture; those in front of the
    // mixer would stand in its way there, and are left out.
    constexpr float kWhole = 16.f / 9;
    dress_station(kitchen, kMachineX + .9f, 6.4f, 2);
    dress_station(kitchen, kBagX + .6f, by_screen(5, 3.8f, kWhole), 2);
    dress_station(kitchen, 0, by_screen(4, 2.6f, kWhole), 0);
    dress_station(kitchen, kMixerX - .6f, by_screen(6.4f, 5.2f, kWhole), 1);
    // The props to the right of the tray would be cut by the side of the oven's view on all but the widest screens.
    // Up to 16:9 a milk carton and a cup stand nearer, by the tray's back corner, out of the oven's view. Wider than
    // that, the oven's view reaches the tray's corner, so up to the widest they stand further right, where both views
    // see them whole.
    dress_station(kitchen, kPanX, by_screen(6.2f, 4.4f), 2,
                  is_as_wide_as(20.f / 9) ? DressedSides::Both : DressedSides::Left);
    if (!is_as_wide_as(20.f / 9)) {
        const float right = is_as_wide_as(1.8f) ? 1.75f : 0;
        Model m;
        m.stand(carton(1.2f), at(kPanX + 2.55f + right, 0, 1.8f).turn(14));
        m.stand(cup(.5f, 0xFF9DB5), at(kPanX + 2.7f + right, 0, 1.15f).turn(-20));
        add_model(kitchen.root, "Dressing", {}, m);
    }
    dress_station(kitchen, kCounterOvenX, by_screen(5, 4.2f, kWhole), 0);
    dress_foreground(kitchen, {-by_screen(2.35f, 1.9f), 0, by_screen(-1.15f, -.3f)},
                     {by_screen(2.35f, 1.75f), 0, -1.15f}, 0);
    if (is_as_wide_as(20.f / 9)) dress_foreground(kitchen, {kMixerX - 4.3f, 0, -.85f}, {kMixerX + 3.3f, 0, -.85f}, 1);
    // The widest screen sees the counter far either side of the donut machine's mat.
    if (is_as_wide_as(20.f / 9)) dress_foreground(kitchen, {kMachineX - 3.6f, 0, -.7f}, {kMachineX + 6, 0, -.7f}, 1);
    dress_foreground(kitchen, {kBagX + .5f - by_screen(3.2f, 2.1f), 0, by_screen(-1.15f, -.6f)},
                     {kBagX + .5f + by_screen(3.2f, 1.9f), 0, -1.15f}, 1);
    // The tray's mat reaches back only a little past the plate on it, so that its corner stays out of the oven's view.
    add_model(kitchen.root, "Mat", {{kPanX - .1f, 0, -.5f}}, place_mat({6.8f, 2.9f}, 0xFF8FB2));
    add_model(kitchen.root, "Mat", {{kMachineX + 1.3f, 0, -.4f}}, place_mat({7, 3.6f}, 0xFFC94D));
    add_model(kitchen.root, "Mat", {{kFryerX - 1.5f, 0, -.3f}}, place_mat({7.8f, 3.3f}, 0xFF8FB2));
    add_model(kitchen.root, "Doily", {}, doily(1.45f));
}

// Three cards, with this level's way of cooking picked out, for the moment before its station is shown.
void add_cooking_panel(const DoughKitchen& kitchen, MANAGER_DonutMaker& manager) {
    Object& panel = kitchen.ui.canvas.add_child("CookingPanel").hide();
    auto& selection = panel.add<gameplay_selection>();
    selection.manager = manager;
    selection.simplePopup = panel_picture(kCard, palette::kBlue);
    selection.highlightPopupsprite = panel_picture(kCard, palette::kGold);
    const auto add_card = [&](int path, Dish dish, void (gameplay_selection::*select)(), Ref<Image>& card,
                              Ref<Object>& tick) {
        card = add_image(panel, "Card", selection.simplePopup, {(path - 1) * (kCard.x + 36), 0});
        add_image(card->object(), "Dish", dish_picture(dish, 180));
        tick = add_image(card->object(), "Tick", button_picture(Icon::Tick), {0, -kCard.y / 2}).object().hide();
        add_button(*card).on_click.add(selection, select);
        if (path == chosen_path()) when_shown(panel, [&selection, select] { (selection.*select)(); });
    };
    add_card(0, Dish::OvenDonut, &gameplay_selection::oven_select, selection.ovenPopup, selection.ovenSelectBtn);
    add_card(1, Dish::MachineDonut, &gameplay_selection::donutMachine_select, selection.donutMachinePopup,
             selection.DonutMachineSelectBtn);
    add_card(2, Dish::FriedDonut, &gameplay_selection::deepFryer_select, selection.deepFryerPopup,
             selection.DeepFryerSelectBtn);
    manager.cookingPanel = panel;
}

}  // namespace

void build_donuts(Object& root) {
    auto& manager = root.add_child("DonutManager").add<MANAGER_DonutMaker>();
    const DoughKitchen kitchen = add_dough_kitchen(root, DishFamily::Donut);
    add_room(kitchen);
    manager.cameraGO = kitchen.camera;
    cut_to_station(kitchen.camera, add_station(kitchen, "Opening", {{0, 1.3f, 0}, 6.4f, 18}));
    manager.textRecipe = add_banner(kitchen.ui.canvas, "Banner", {.shown_at = {0, MANAGER_DonutMaker::kBannerHeight}});

    add_mixing(kitchen, manager);
    add_bag_filling(kitchen, manager);
    add_cooking_panel(kitchen, manager);
    add_oven_path(kitchen, manager);
    add_machine_path(kitchen, manager);
    add_fryer_path(kitchen, manager);
    add_party(kitchen, manager);
}
