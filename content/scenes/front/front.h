// The scenes beside the hub: the dishes' title screens, their choices of recipe, and the bakery with its extras.
#pragma once

class Object;
class World;

inline constexpr const char* kBurgerRecipeScene = "BurgerRecipe";
inline constexpr const char* kCookieSplatScene = "CookieSplat";

void build_burger_menu(Object& root);
void build_burger_recipe(Object& root);  // opens over the burger's menu
void build_pizza_menu(Object& root);
void build_donut_menu(Object& root);
void build_candy_menu(Object& root);
void build_candy_carousel(Object& root);
void build_sausage_menu(Object& root);
void build_sausage_selection(Object& root);
void build_bakery_selection(Object& root);
void build_cookie_splat(Object& root);

void add_front_scenes(World& world);
