/*
 * Registers each front scene's builder under the name by which it is opened. The names have to
 * match what the buttons and loaders ask for: the burger menu, for instance, opens its recipe
 * through `kBurgerRecipeScene`, and the recipe closes itself by the same name.
 */
#include "content/scenes/front/front.h"

#include "content/scenes/menus/menus.h"
#include "engine/core/world.h"
#include "shell/scene_names.h"

void add_front_scenes(World& world) {
    world.add_scene(kBurgerMenuScene, build_burger_menu);
    world.add_scene(kBurgerRecipeScene, build_burger_recipe);
    world.add_scene(kPizzaMenuScene, build_pizza_menu);
    world.add_scene(kDonutMenuScene, build_donut_menu);
    world.add_scene(kCandyMenuScene, build_candy_menu);
    world.add_scene("SelectionHalloweenCandy", build_candy_carousel);
    world.add_scene(kSausageMenuScene, build_sausage_menu);
    world.add_scene("SausageSelection", build_sausage_selection);
    world.add_scene(kSelectionScene, build_bakery_selection);
    world.add_scene(kCookieSplatScene, build_cookie_splat);
    world.add_scene("Mainmenu", build_main_menu);  // as the bakery's back button spells it
}
