/*
 * Builds the game's main menu: a meadow stage with a chef on the left, the logo and Play to her
 * right, and a row of dishes and link buttons along the table. Presses of Play and the links go to
 * one manager component, which also receives the loading panel and the objects of Play, Rate and
 * MoreGames.
 */
#include "content/props/dishes/dishes.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/hint_hand.h"
#include "content/props/ui/interface.h"
#include "content/props/ui/motion.h"
#include "content/props/ui/popups.h"
#include "content/props/ui/scenery.h"
#include "content/scenes/menus/menus.h"
#include "content/scenes/menus/stage.h"
#include "content/sound/controllers.h"
#include "presentation/character_animation.h"
#include "shell/menus/cake_mainmenu_manager.h"

namespace {

constexpr float kTableHeight = 108;

// From the link buttons leftwards, as far as the screen reaches.
void add_feast(Object& canvas) {
    constexpr Dish kFeast[] = {Dish::Cake,    Dish::Burger, Dish::Cupcake,         Dish::OvenDonut,
                               Dish::Pancake, Dish::Pizza,  Dish::WhiteCandyApple, Dish::SausageSandwich};
    constexpr float kPitch = 150, kButtonsRoom = 300;
    // On a canvas 1280 wide the dishes stand at 265, 115, -35, -185, -335 and -485; the next,
    // -635, is past the limit of -565, so the last two of the list are left out. At 960 only four
    // fit.
    const float last_x = canvas_size().x / 2 - kButtonsRoom - kPitch / 2;
    float x = last_x;
    for (Dish dish : kFeast) {
        if (x < -canvas_size().x / 2 + kPitch / 2) break;
        add_image(canvas, "Dish", dish_picture(dish, 128), {x, -254});
        x -= kPitch;
    }
}

// The menu plays the taps itself; the privacy policy plays none.
Button& add_quiet_button(Object& parent, std::string name, Icon icon, Vec2 at, float diameter) {
    return add_button(add_image(parent, std::move(name), button_picture(icon, {.diameter = diameter}), at));
}

void add_link_buttons(Object& canvas, Cake_MainmenuManager& menu) {
    // The three buttons are 80 wide and 98 apart, so the leftmost ends 290 from the right edge,
    // within the 300 that the feast keeps free.
    Object& corner = add_anchor(canvas, Anchor::kBottomRight, {-54, 50});
    Button& rate = add_quiet_button(corner, "Rate", Icon::Star, {-196, 0}, 80);
    Button& more = add_quiet_button(corner, "MoreGames", Icon::More, {-98, 0}, 80);
    rate.on_click.add(menu, &Cake_MainmenuManager::RateUsButtonMethod);
    more.on_click.add(menu, &Cake_MainmenuManager::MoreGamesButtonMethod);
    menu.rateUsBtnGO = rate.object();
    menu.moreGameBtnGO = more.object();
    add_quiet_button(corner, "Privacy", Icon::Shield, {}, 80).on_click.add(menu, &Cake_MainmenuManager::PrivacyPolicy);
}

}  // namespace

void build_main_menu(Object& root) {
    add_bakery_sound(root);
    // The chef has the left of the screen, with room to walk to her right; the name and Play have the rest.
    const float spread = std::min(canvas_size().x, 1200.f);
    // This and the chef's place scale with the screen up to a width of 1200, where the chef stands
    // at -372 and the title at 192; beyond that they stay put and only the margins grow.
    const float title_x = spread * 0.16f;
    add_stage(root, meadow_picture(canvas_size()));
    // 170 canvas units times 2.47 makes the chef about 420 tall.
    const ChefParts chef = add_host(add_stage_mark(root, "ChefFrame", {-spread * 0.31f, kLawnY}, 170), 2.47f);
    chef.object.add<CharacterAnimation>()._anim = chef.animator;

    const Interface ui = add_interface(root);
    add_tablecloth(ui.canvas, kTableHeight);
    add_feast(ui.canvas);
    sway(add_image(ui.canvas, "Logo", logo_picture(), {title_x, 166}).object(),
         {.travel = {0, 5}, .degrees = 1, .period = 4});
    add_twinkle(ui.canvas, {title_x - 140, -30}, 16);
    add_twinkle(ui.canvas, {title_x + 140, -110}, 13);

    Cake_MainmenuManager& menu = root.add_child("MainMenuManager").add<Cake_MainmenuManager>();
    menu.loading = add_loading_panel(root);
    Button& play = add_quiet_button(ui.canvas, "Play", Icon::Play, {title_x, -72}, 176);
    play.on_click.add(menu, &Cake_MainmenuManager::PlayButtonMethod);
    menu.playBtnGO = play.object();
    play.on_click.add(hint_tap(ui.hints, {play.object(), {46, -34, 0}}).object(), &Object::hide);
    add_link_buttons(ui.canvas, menu);

    add_exit_popup(root, ui.canvas);
    add_fade(root);
}
