// What the dishes' title screens have in common: the name above, the chef on the left, Play in the middle, the dish on
// the right, the links along the table and the way to the hub in the top left corner.
#pragma once

#include "content/props/dishes/dishes.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/interface.h"
#include "content/props/ui/popups.h"
#include "content/scenes/menus/stage.h"
#include "engine/core/scenes.h"
#include "shell/menus/front_menus.h"

struct TitleLook {
    const char *small_word, *big_word;
    Tone tone, second_tone;  // of the big word; the first is the tablecloth's too
    Dish dish;
    std::vector<std::function<Model()>> ingredients;  // laid along the table, as far as there is room
    bool quiet = false;  // for a menu with no sound effects, whose way to the hub is quiet too
};

struct TitleScreen {
    Object& canvas;
    Button &play, &rate, &more, &privacy;  // quiet, like the link buttons
    LoadingPanel loading;                  // with nothing to fill it yet
};

TitleScreen add_title_screen(Object& root, const TitleLook& look);
// The next place in the row of link buttons. It makes no sound of its own: the menus play their taps.
Button& add_link_button(Object& canvas, std::string name, Icon icon, int slot);
// In the top right corner, without its click bound.
Button& add_music_switch(Object& canvas, MenuWithMusicSwitch& menu);
// Rate and more games tap as the menu says; the privacy policy, which the menu leaves quiet, taps with `sounds`.
void bind_links(const TitleScreen& screen, PulsingMenu& menu, BasicSounds& sounds);
// With no sound.
void bind_links(const TitleScreen& screen, PlainMenu& menu);

// The chef's place. One of its units is `unit` canvas units, which sets how far a timetable walks.
ChefParts add_title_chef(Object& root, ChefLook look, float unit);
// Brings that place in from the left of the screen in `time` seconds.
void walk_in(const ChefParts& chef, float time);
// Tosses copies of the treats up from behind the dish.
void add_fountain(Object& root, const std::vector<Model>& treats);

// "ToHub", in the top left corner.
Button& add_hub_button(Object& canvas, Icon icon = Icon::Home, bool quiet = false);
// Hidden; once shown it takes every touch, so that a choice is made only once.
Object& add_choice_shield(Object& root);

// Lets a loader of the family fill the panel's bar, in about two seconds.
template <class Loader>
Loader& add_loader(const LoadingPanel& panel) {
    Loader& loader = panel.object.add<Loader>();
    loader.timeInSeconds = 1;
    loader.imgToFill = panel.fill;
    return loader;
}
