// A level's settings, from one call:
//
//     add_settings_panel(root, DishFamily::Pizza);
//
// The gear "Settings" sits beside the pause button, clear of the top bar, the side bars and a bottom banner. The panel
// starts shut; open, it drops "SettingsHome", "SettingsMusic" and "SettingsEffects" below the gear.
//
//   family   levels                     panel                   home leads to
//   Cake     cake, cupcake, pancake     SettingButtonsScript2   the main menu
//   Burger   burger (its main scene)    SettingButtonsScript2   the burger's front menu
//   Candy    the candy apples           SettingButtonsScript2   their front menu
//   Pizza    pizza                      SettingButtonsScript2   its front menu
//   Sausage  sandwich, one pot          SettingButtonsScript2   their front menu
//   Donut    the donuts                 SettingsButton          their front menu
//   Bread    bread                      SettingsButton          the main menu
//
// The level also needs its sound (controllers.h) and `add_level_interface`, for Donut and Bread with the shell's fade.
// `root` must never be hidden. `add_bakery` has made this call already. The gear takes slot 1 of its corner.
#pragma once

class Object;

enum class DishFamily { Cake, Burger, Candy, Pizza, Sausage, Donut, Bread };

void add_settings_panel(Object& root, DishFamily family);
