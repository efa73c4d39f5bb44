/*
 * Builds the donut title scene: a shop stage with a dancing chef, a fountain of donuts, the title
 * screen and a loader whose donuts drop into a row. The title screen is made before the menu,
 * because its loading panel serves both the menu and the donut loader, and its buttons are then
 * bound to the menu. One extra button opens a featured link.
 */
#include "content/props/food/bakes.h"
#include "content/props/food/fruit.h"
#include "content/props/food/sweets.h"
#include "content/scenes/front/backdrops.h"
#include "content/scenes/front/front.h"
#include "content/scenes/front/title_screen.h"
#include "content/sound/controllers.h"
#include "presentation/character_animation.h"
#include "presentation/play_button_animation.h"
#include "shell/menus/loaders.h"

using namespace palette;

namespace {

// The remainder wraps the glaze round the six candy colours, so any index from 0 up will do; 7
// looks like 1.
Model small_donut(int glaze) { return glazed_donut(0.8f, lighter(kCandy[glaze % 6], 0.2f), 14); }

// The timetable turns its character to -187 degrees, so she stands with her back to it.
void add_dancer(Object& root) {
    const ChefParts chef = add_title_chef(root, ChefLook::Poppy, 130);
    walk_in(chef, 5);
    // A new parent is slipped in between the chef and her old one. The timetable turns that parent
    // while the chef keeps her own half turn inside it, so at -187 degrees she ends up at -7,
    // almost straight ahead.
    Object& character = chef.object.parent()->add_child("Character");
    chef.object.set_parent(character);
    chef.object.set_local_angles({0, 180, 0});
    character.set_local_angles({0, 120, 0});
    auto& timetable = character.add<DonutGame::CharacterGamePlay>();
    timetable._anim = chef.animator;
    timetable.character = character;
}

void add_donut_loader(const LoadingPanel& panel) {
    constexpr float kPitch = 84, kRowY = -66, kAboveTheScreen = 380;
    auto& loader = add_loader<loadingScript>(panel);
    loader.sceneName = "DonutMaker";
    for (int i = 0; i < loadingScript::kDonuts; i++) {
        // Counts from the middle donut, which gets x 0, with its neighbours at -84 and 84.
        const float x = (i - loadingScript::kDonuts / 2) * kPitch;
        const TexturePtr picture = portrait(84, [i] { return small_donut(i); }, {55, 0, 0});
        loader.donuts.push_back(add_image(panel.object, "Donut", picture, {x, kAboveTheScreen}).object());
        // Each donut starts above the screen and has its resting place at the same x, so it falls
        // straight down. Both lists must keep the same order and length.
        loader.donutsPosition.push_back({x, kRowY, 0});
    }
}

}  // namespace

void build_donut_menu(Object& root) {
    add_donut_sound(root);
    add_stage(root, shop_picture({kPink, kBlue, kLilac, kBlue, rgb(0xD8C2FF)}));
    add_dancer(root);
    add_fountain(root, {small_donut(1), small_donut(2), small_donut(3), small_donut(4)});

    // This menu plays no sound effects: the look is quiet, and nothing below gives a button a tap.
    const TitleScreen screen = add_title_screen(root, {"Dreamy",
                                                       "Donuts",
                                                       kPink,
                                                       kOrange,
                                                       Dish::OvenDonut,
                                                       {[] { return small_donut(2); }, [] { return strawberry(1); },
                                                        [] { return small_donut(1); }, [] { return candy_star(1); }},
                                                       true});
    auto& menu = root.add_child("Menu").add<MainmenuManager>();
    menu.loadingGO = screen.loading.object;
    add_donut_loader(screen.loading);
    bind_links(screen, menu);
    screen.play.object().add<CM_PlayButtonAnimation>();
    screen.play.on_click.add(menu, &MainmenuManager::PlayMethod);

    Button& featured = add_link_button(screen.canvas, "Featured", Icon::Heart, 3);
    FeatureAd& link = featured.object().add<FeatureAd>();
    // The link belongs to the component on the button's own object and is set before the click is
    // bound.
    link.featureAdLnk = settings::kFeatureUrl;
    featured.on_click.add(link, &FeatureAd::featureAd);
    add_fade(root);
}
