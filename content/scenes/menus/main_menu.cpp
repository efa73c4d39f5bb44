#include "content/props/chef.h"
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
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "shell/menus/cake_mainmenu_manager.h"
#include "shell/my_constants.h"

namespace {

constexpr float kTableHeight = 108;

void add_host(Object& root, float x) {
    const ChefParts chef = add_chef(add_stage_mark(root, "ChefFrame", {x, -184}, 240), {}, 1.75f);
    chef.animator.set_trigger("Wave");
    // The lawn is only painted and the camera looks along it, so her shadow is an upright picture too.
    const TexturePtr blob =
        paint(128, 32, [](Painter& p) { p.oval(64, 16, 50, 6).shadow(0, 9, with_alpha(palette::kGreen.dark, 0.6f)); });
    chef.object.add_child("Shadow").add<SpriteRenderer>(blob, 0.22f).billboard = true;
}

// From the link buttons leftwards, as far as the screen reaches.
void add_feast(Object& canvas) {
    constexpr Dish kFeast[] = {Dish::Cake,    Dish::Burger, Dish::Cupcake,         Dish::OvenDonut,
                               Dish::Pancake, Dish::Pizza,  Dish::WhiteCandyApple, Dish::SausageSandwich};
    constexpr float kPitch = 150, kButtonsRoom = 300;
    const float last_x = canvas_size().x / 2 - kButtonsRoom - kPitch / 2;
    float x = last_x;
    for (Dish dish : kFeast) {
        if (x < -canvas_size().x / 2 + kPitch / 2) break;
        add_image(canvas, "Dish", dish_picture(dish, 128), {x, -254});
        x -= kPitch;
    }
}

void add_link_buttons(Object& canvas, Cake_MainmenuManager& menu) {
    menu.rateLink = MyConstants::RATE_URL;
    menu.moreLink = MyConstants::MORE_GAMES;
    menu.privacyLink = MyConstants::PRIVACY;
    Object& corner = add_anchor(canvas, Anchor::kBottomRight, {-54, 50});
    const ButtonLook look{.diameter = 80};
    Button& rate = add_round_button(corner, "Rate", Icon::Star, {-196, 0}, look);
    Button& more = add_round_button(corner, "MoreGames", Icon::More, {-98, 0}, look);
    rate.on_click.add(menu, &Cake_MainmenuManager::RateUsButtonMethod);
    more.on_click.add(menu, &Cake_MainmenuManager::MoreGamesButtonMethod);
    menu.rateUsBtnGO = rate.object();
    menu.moreGameBtnGO = more.object();
    add_button(add_image(corner, "Privacy", button_picture(Icon::Shield, look)))
        .on_click.add(menu, &Cake_MainmenuManager::PrivacyPolicy);
}

}  // namespace

void build_main_menu(Object& root) {
    add_bakery_sound(root);
    // The chef has the left of the screen, with room to walk to her right; the name and Play have the rest.
    const float spread = std::min(canvas_size().x, 1200.f);
    const float title_x = spread * 0.16f;
    add_stage(root, meadow_picture(canvas_size()));
    add_host(root, -spread * 0.31f);

    const Interface ui = add_interface(root);
    add_tablecloth(ui.canvas, kTableHeight);
    add_feast(ui.canvas);
    sway(add_image(ui.canvas, "Logo", logo_picture(), {title_x, 166}).object(),
         {.travel = {0, 5}, .degrees = 1, .period = 4});
    add_twinkle(ui.canvas, {title_x - 140, -30}, 16);
    add_twinkle(ui.canvas, {title_x + 140, -110}, 13);

    Cake_MainmenuManager& menu = root.add_child("MainMenuManager").add<Cake_MainmenuManager>();
    menu.loading = add_loading_panel(root);
    Button& play = add_round_button(ui.canvas, "Play", Icon::Play, {title_x, -72}, {.diameter = 176});
    play.on_click.add(menu, &Cake_MainmenuManager::PlayButtonMethod);
    menu.playBtnGO = play.object();
    play.on_click.add(hint_tap(ui.hints, {play.object(), {46, -34, 0}}).object(), &Object::hide);
    add_link_buttons(ui.canvas, menu);

    add_exit_popup(root, ui.canvas);
    add_fade(root);
}
