/*
 * Builds the pizza dish's title screen by laying a stage and a chef under the shared title screen,
 * then filling a menu component from the buttons and loading panel that the screen hands back. The
 * sounds are added first because the link binding needs them for the privacy tap.
 */
#include "content/props/food/savouries.h"
#include "content/props/food/vegetables.h"
#include "content/scenes/front/backdrops.h"
#include "content/scenes/front/front.h"
#include "content/scenes/front/title_screen.h"
#include "content/sound/controllers.h"
#include "presentation/character_animation.h"

using namespace palette;

void build_pizza_menu(Object& root) {
    SoundController_pizza& sounds = add_pizza_sound(root);
    add_stage(root, shop_picture({kBlue, kRed, kGreen, kOrange, rgb(0xA8E6A0)}));
    const ChefParts chef = add_title_chef(root, ChefLook::Rusty, 11);
    chef.object.add<PizzaCharacterAnimation>()._anim = chef.animator;

    const TitleScreen screen = add_title_screen(root, {"Cheesy",
                                                       "Pizza",
                                                       kGreen,
                                                       kRed,
                                                       Dish::Pizza,
                                                       {[] { return tomato(1); }, [] { return mushroom_slice(1); },
                                                        [] { return pepper_ring(1); }, [] { return pepperoni(1); }}});
    auto& menu = root.add_child("Menu").add<Pizza_MainmenuManager>();
    menu.loadingGO = screen.loading.object;
    menu.imgOfPizza = screen.loading.fill;
    bind_links(screen, menu, sounds);
    // Play already has two handlers from add_title_screen, which hide the hint and show the touch
    // shield. bind_links leaves its click alone, so it is joined to the menu here.
    screen.play.on_click.add(menu, &Pizza_MainmenuManager::PlayButtonMethod);
    add_fade(root);
}
