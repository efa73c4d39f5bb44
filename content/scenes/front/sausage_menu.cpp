// The sausage dishes' title screen, and the choice between the two.
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/props/kitchen/packets.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/motion.h"
#include "content/scenes/front/backdrops.h"
#include "content/scenes/front/front.h"
#include "content/scenes/front/title_screen.h"
#include "content/scenes/menus/dish_card.h"
#include "content/sound/controllers.h"
#include "presentation/character_animation.h"
#include "presentation/play_button_animation.h"
#include "shell/menus/loaders.h"
#include "shell/menus/selection_screens.h"

using namespace palette;

namespace {

Model mustard_bottle() { return squeeze_bottle(1, {"Mustard", Emblem::Drop, 0xF5A81E}, kMustard); }

}  // namespace

void build_sausage_menu(Object& root) {
    BasicSounds& sounds = add_sausage_sound(root);
    add_stage(root, park_picture());
    // With a mark unit of 130 canvas units the chef is 370 / 130, or about 2.85 units, tall, so
    // she stands as high on screen as a chef made with another unit.
    const ChefParts chef = add_title_chef(root, ChefLook::Granny, 130);
    chef.object.set_local_angles({0, -60, 0}).add<CharacterGamePlay>()._anim = chef.animator;
    // The walk moves the mark that holds the chef, so the turn of -60 degrees set on the chef
    // herself is kept.
    walk_in(chef, 3);

    const TitleScreen screen = add_title_screen(
        root, {"Sizzling",
               "Sausages",
               kOrange,
               kRed,
               Dish::SausageSandwich,
               {mustard_bottle, [] { return tomato(1); }, [] { return sausage(1); }, [] { return broccoli(1); }}});
    auto& menu = root.add_child("Menu").add<susuage::Sausage_MainmenuManager>();
    menu.loadingGO = add_loader<susuage::LoadingManager>(screen.loading).object();
    bind_links(screen, menu);
    // This form of bind_links takes no sounds, so each link gets its tap as a second handler.
    for (Button* link : {&screen.rate, &screen.more, &screen.privacy})
        link->on_click.add(sounds, &BasicSounds::PlayButtonTapSound);
    // Play alone is quiet.
    screen.play.object().add<CM_PlayButtonAnimation>();
    screen.play.on_click.add(menu, &susuage::Sausage_MainmenuManager::PlayMethod);
    add_fade(root, FadeKind::Sausage);
}

void build_sausage_selection(Object& root) {
    add_sausage_sound(root);
    add_stage(root, park_picture());
    const Interface ui = add_interface(root);
    add_tablecloth(ui.canvas, 120, kOrange);
    add_greeting(root, ui.canvas, ChefLook::Granny, "Which one shall", "we sizzle?");

    auto& selection = root.add_child("Selection").add<susuage::SausageSelectionManager>();
    selection.loadingGO = add_loader<susuage::LoadingManager>(add_driven_loading_panel(root, kOrange)).object();
    // `side` is -1 or 1 and mirrors both the place and the sway. Cards are 204 wide and drawn at
    // 1.18, about 241, so with centres at -138 and 138 a gap of about 35 is left between them.
    const auto offer = [&](float side, std::string scene, Dish dish, const char* title, const Tone& tone) {
        Object& rocker = ui.canvas.add_child("Rocker", {.at = {side * 138, -120, 0}, .scale = Vec3(1.18f)});
        sway(rocker, {.degrees = side * 1.5f, .period = 4});
        // The scene's name serves twice, as the card's object name and as the argument that
        // LevelSelect gets on a press.
        add_quiet_dish_card(rocker, scene, dish_picture(dish), title, tone)
            .on_click.add(selection, &susuage::SausageSelectionManager::LevelSelect, scene);
    };
    offer(-1, "SausageSandwich", Dish::SausageSandwich, "Hot Dog", kPink);
    offer(1, "OnePotWonder", Dish::OnePot, "One Pot", kMint);

    add_hub_button(ui.canvas);
    // This point lies on the hot dog's card, which spans about -258 to -18 across.
    hint_tap(ui.hints, {ui.canvas, {-70, -120, 0}});
    add_fade(root, FadeKind::Sausage);
}
