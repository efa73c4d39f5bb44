/*
 * Pairs scene names with the functions that build them and registers the pairs with the world.
 * Nothing is built here, as only the functions themselves are passed on, to be called with a root
 * object like the one build_cupcake takes. A new level needs its header included above and a line
 * of its own below the first three.
 */
#include "content/scenes/catalogue.h"

#include "content/scenes/bread/bread_scene.h"
#include "content/scenes/burger/burger_scenes.h"
#include "content/scenes/cake/cake_scene.h"
#include "content/scenes/candy/candy_scene.h"
#include "content/scenes/cupcake/cupcake_scene.h"
#include "content/scenes/donut/donut_scene.h"
#include "content/scenes/front/front.h"
#include "content/scenes/menus/menus.h"
#include "content/scenes/one_pot/one_pot_scene.h"
#include "content/scenes/pancake/pancake_scene.h"
#include "content/scenes/pizza/pizza_scene.h"
#include "content/scenes/sandwich/sandwich_scene.h"
#include "engine/core/world.h"

void add_scenes(World& world) {
    // These three are also opened by build index, so they stay first and in this order.
    world.add_scene("Splash", build_splash);
    world.add_scene("MainMenu", build_main_menu);
    world.add_scene("Cake_SelectionScreen", build_hub);
    // This call adds scenes of its own, so moving it up would shift the build indexes of those
    // above it.
    add_front_scenes(world);

    world.add_scene("CakeMaking", build_cake);
    world.add_scene("PizzaMaking", build_pizza);
    world.add_scene("CandyMaker", build_candy);
    world.add_scene("DonutMaker", build_donuts);
    world.add_scene("BreadMaking", build_bread);
    world.add_scene("CupCakeMaking", build_cupcake);
    world.add_scene("PanCakeMaking", build_pancake);
    world.add_scene("SausageSandwich", build_sandwich);
    world.add_scene("OnePotWonder", build_one_pot);
    world.add_scene("BurgerMaking", build_burger);
    world.add_scene("BunMaking", build_bun_making);
    world.add_scene("PattyOrSteakMaking", build_patty_making);
}
